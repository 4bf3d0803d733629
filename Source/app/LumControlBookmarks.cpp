// The File menu's preferences window and bookmark commands of the application controller.
#include "app/LumControl.h"

#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "reading/text/FileMenuPresenter.h"
#include "reading/ui/frame/LumWindow.h"
#include "reading/ui/stores/BookMarkFilesPanel.h"
#include "reading/ui/stores/PreferenceWinController.h"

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
    // Read as a story or a PDF by its extension; a file moved or deleted since is reported.
    // A bookmark is no recent document.
    const auto& [path, position] = *chosen;
    mFileMenu->loadDocument(path, position, false);
}

void LumControl::removeBookmarks()
{
    runBookMarkFilesPanel(mRemoveBookMarkPanel);
}
