/*
 * Runs the export dialog in two steps: okButton asks the panel for a file, and exportFileChosen
 * takes the panel's answer and accepts or refuses it. Only the names are settled here; the caller
 * does the export with setName and fileName.
 */
#include "core/sets/ExportSetPresenter.h"
#include "core/messages/ErrorKeys.h"

#include "core/files/FileExtension.h"
#include "core/files/ObjUtils.h"

#include <utility>

namespace {

constexpr char kExchangeFolder[] = "ImportExport";
constexpr int kWarning = 0;

} // namespace

void ExportSetPresenter::initializeList(std::vector<std::string> setNames, const std::string& kind, bool isSet)
{
    if (isSet)
        mTexts = {"Export " + kind + " Set", "Select " + kind + " set that you want to export",
            kind + " set that will be exported:", {}};
    else
        mTexts = {"Export Game Text", "Export " + kind + " Game Text", "Game Text to be export: " + kind, {}};
    mChoice.reset(std::move(setNames));
    m_ExportName.reset();
    m_bCanceled = true;
}

SetPanelOutcome ExportSetPresenter::okButton()
{
    if (!okEnabled())
        return SetPanelOutcome::stay();
    // A set named "Basics" is proposed as "Basics.exp".
    return SetPanelOutcome::chooseExportFile(
        ObjUtils::externalPath() + kExchangeFolder, mChoice.chosenName() + "." + kExportExtension);
}

SetPanelOutcome ExportSetPresenter::exportFileChosen(const std::optional<std::string>& path)
{
    if (!path)
        return SetPanelOutcome::stay();
    std::string file = *path;
    if (!hasFileExtension(file, kExportExtension))
        file += std::string(".") + kExportExtension; // every export file carries the extension
    // The check comes after the extension is added, so the path that is tested is the one that is
    // stored. A refusal leaves the dialog open for another try.
    if (!ObjUtils::checkOutSide(file)) {
        m_bCanceled = true;
        return SetPanelOutcome::message(ErrorKeys::kInvalidExport, kWarning);
    }
    m_ExportName = file;
    m_bCanceled = false; // only an accepted file ends the dialog as not cancelled
    return SetPanelOutcome::done();
}

SetPanelOutcome ExportSetPresenter::cancelButton()
{
    m_bCanceled = true;
    return SetPanelOutcome::done();
}
