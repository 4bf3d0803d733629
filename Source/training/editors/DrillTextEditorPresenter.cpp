/*
 * Carries one drill text between the editor's window and its file. New, Open and Done first pass
 * checkToSaveBuffer and stop when it answers Cancel. Opening turns the file's Mac Roman bytes into
 * view text, while every save ends in saveBufferWithName, which checks the target set and the
 * characters before it writes. The view holds the text itself; the document holds only the names
 * and the changed mark, and the title is redrawn whenever the names are set.
 */
#include "training/editors/DrillTextEditorPresenter.h"

#include "core/files/LumFile.h"
#include "core/files/ObjUtils.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "platform/files/FileSystem.h"
#include "platform/text/MacRoman.h"
#include "training/drilltexts/DrillFiles.h"
#include "training/editors/EditorText.h"

DrillTextEditorPresenter::DrillTextEditorPresenter(DrillTextEditorView& view)
    : mView(view)
{
}

void DrillTextEditorPresenter::initialize()
{
    mDocument.clearChanged();
    initializeBuf(std::string(), std::nullopt, std::nullopt);
}

// Leaves the changed mark alone, so a caller that replaces the text clears the mark itself, as
// initialize does just before this call.
void DrillTextEditorPresenter::initializeBuf(
    const std::string& utf8, const std::optional<std::string>& setName, const std::optional<std::string>& textName)
{
    setSetName(setName, textName);
    mView.showText(utf8);
}

void DrillTextEditorPresenter::setSetName(
    const std::optional<std::string>& setName, const std::optional<std::string>& textName)
{
    // The document drops a lone set or text name, and the title is built from what it kept, so
    // half a pair shows as "Not Specified".
    mDocument.setNames(setName, textName);
    mView.showTitle(titleText());
}

std::string DrillTextEditorPresenter::titleText() const
{
    if (!mDocument.named())
        return "Drill Text Set: Not Specified, Drill Text: Not Specified";
    return formatWithStrings("Drill Text Set: %@, Drill Text: %@", {mDocument.setName(), mDocument.name()});
}

int DrillTextEditorPresenter::checkToSaveBuffer()
{
    // A save that fails or whose dialog is cancelled also comes back as Cancel, so the calling
    // button stops and the text stays in the window.
    return static_cast<int>(mDocument.checkToSave([this] { return saveForQuestion(); }));
}

bool DrillTextEditorPresenter::saveForQuestion()
{
    if (mDocument.readOnly()) {
        LumAlert::errorMessage(ErrorKeys::kReadOnlySet, 0, 1);
        return false;
    }
    if (mDocument.named())
        return saveBufferWithName(mDocument.name(), mDocument.setName());
    // Only an unnamed text gets here, so there is nothing to preselect. A cancelled dialog counts
    // as not saved.
    const std::optional<DrillTextName> chosen = mView.runSaveDialog(std::nullopt, std::nullopt);
    return chosen && saveBufferWithName(chosen->textName, chosen->setName);
}

void DrillTextEditorPresenter::NewButton()
{
    if (checkToSaveBuffer() == static_cast<int>(EditorDocument::Answer::Cancel))
        return;
    initialize();
}

void DrillTextEditorPresenter::DoneButton()
{
    if (checkToSaveBuffer() == static_cast<int>(EditorDocument::Answer::Cancel))
        return;
    mView.endEditing();
}

void DrillTextEditorPresenter::OpenButton()
{
    if (checkToSaveBuffer() == static_cast<int>(EditorDocument::Answer::Cancel))
        return;
    // The changed mark goes with the text it belongs to: a cancelled picker leaves both.
    const std::optional<DrillTextChoice> chosen = mView.runLoadDialog();
    if (!chosen)
        return;
    // From here the old text is gone: when the path is no regular file or the read fails, the
    // editor stays empty, unnamed and unchanged.
    initialize();
    const std::string& path = chosen->path;
    if (!platform::fs::isRegularFile(path))
        return;
    const std::optional<std::string> bytes = LumFile::readBufferFromFileCF(path, false, nullptr);
    if (!bytes)
        return; // the reader has told why
    // A drill text is Mac Roman, as the editor writes it and a drill runs it, even where its
    // bytes would also read as UTF-8.
    initializeBuf(EditorText::viewText(platform::MacRomanText(*bytes)), chosen->setName,
        EditorText::nameOfFile(path, DrillFiles::kTextExtension));
}

void DrillTextEditorPresenter::SaveButton()
{
    if (mView.text().empty()) {
        LumAlert::errorMessage(ErrorKeys::kNoText, 0, 1);
        return;
    }
    // Looks at the set the text came from. Save As has no such check, so a built-in text can still
    // be stored under another set.
    if (mDocument.readOnly()) {
        LumAlert::errorMessage(ErrorKeys::kReadOnlySet, 0, 1);
        return;
    }
    if (mDocument.named())
        saveBufferWithName(mDocument.name(), mDocument.setName());
    else
        SaveAsButton();
}

void DrillTextEditorPresenter::SaveAsButton()
{
    if (mView.text().empty()) {
        LumAlert::errorMessage(ErrorKeys::kNoText, 0, 1);
        return;
    }
    if (const std::optional<DrillTextName> chosen
        = mView.runSaveDialog(mDocument.optionalSetName(), mDocument.optionalName()))
        saveBufferWithName(chosen->textName, chosen->setName);
}

bool DrillTextEditorPresenter::saveBufferWithName(const std::string& textName, const std::string& setName)
{
    // Checks the set being written to, not the document's own, because the save dialog can return
    // a different one.
    if (ObjUtils::readOnlyName(setName)) {
        LumAlert::errorMessage(ErrorKeys::kReadOnlySet, 0, 1);
        return false;
    }
    const std::string text = mView.text();
    if (const auto foreign = EditorText::firstForeignCharacter(text)) {
        EditorDocument::tell(ErrorKeys::kDrillTextNotMacRoman, {std::to_string(foreign->line), foreign->character});
        mView.selectCharacters(foreign->utf16Start, foreign->utf16End);
        return false;
    }
    const std::optional<platform::MacRomanText> bytes = EditorText::macRomanBytes(text);
    if (!bytes || !DrillFiles::saveDrillTextFile(setName, textName, *bytes)) {
        EditorDocument::tell(ErrorKeys::kDrillTextSaveErr, {textName, setName});
        return false;
    }
    // Names and mark change only after the write succeeded: a failed Save As keeps the old names,
    // and the text still counts as unsaved.
    setSetName(setName, textName);
    mDocument.clearChanged();
    return true;
}

void DrillTextEditorPresenter::ReadabilityButton()
{
    const std::string text = mView.text();
    if (text.empty()) {
        LumAlert::errorMessage(ErrorKeys::kNoText, 0, 1);
        return;
    }
    // Only measured, never stored: a character without a Mac Roman form counts as "?".
    mView.runReadability(platform::utf8ToMacRomanLossy(text));
}
