// The File menu's preferences window and bookmark commands of the application controller.
#include "app/LumControl.h"

#include "core/files/TextFileKind.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "platform/FileSystem.h"
#include "reading/ui/BookMarkFilesPanel.h"
#include "reading/ui/LumWindow.h"
#include "reading/ui/PreferenceWinController.h"

void LumControl::preferences()
{
    // Not modal: the window stays up beside the reading window and is kept once made.
    if (mPreferenceWinController == nullptr)
        mPreferenceWinController = new PreferenceWinController(mWindow);
    mPreferenceWinController->windowDidLoad();
    mPreferenceWinController->show();
    mPreferenceWinController->raise();
    mPreferenceWinController->activateWindow();
}

namespace {

// Runs a dialog of the bookmarked files; false, and the user told, when there are none.
bool runBookMarkFilesPanel(BookMarkFilesPanel* panel)
{
    if (!panel->initialize()) {
        LumAlert::errorMessage(ErrorKeys::kNoBookMarks, 0, 1);
        return false;
    }
    panel->exec();
    panel->hide();
    return true;
}

} // namespace

void LumControl::loadFileAndGoToBookmark()
{
    if (!runBookMarkFilesPanel(mLoadAndGotoBookMarkPanel) || mLoadAndGotoBookMarkPanel->canceled())
        return;
    const auto chosen = mLoadAndGotoBookMarkPanel->filePathAndPosition();
    if (!chosen)
        return;
    const auto& [path, position] = *chosen;
    const TextFileKind kind = textFileKindOf(path);
    if (!loadMaterialFromFileName(path, position, kind == TextFileKind::Story, kind == TextFileKind::Pdf)
        && !platform::fs::isRegularFile(path))
        LumAlert::errorMessage(ErrorKeys::kFileNotFoundErr, 0, 1); // moved or deleted since
}

void LumControl::removeBookmarks()
{
    runBookMarkFilesPanel(mRemoveBookMarkPanel);
}
