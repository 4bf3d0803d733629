#pragma once

#include "platform/events/NotificationCenter.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class AdminResultsCommands;
class AdminUserCommands;
class SiteOptionsCommand;
class CustomOptionCommands;
class SetManagementCommands;
class BookMarkFilesPanel;
class EditorCommands;
class FileMenuPresenter;
class DrillCommands;
class ForcedSpeedTestCommand;
class GameCommands;
class GameTextCommands;
class LicenseAgreementPanel;
class LoadCompTestStory;
class LoadDrillTextPanel;
class LoadEBooksPanel;
class LoginPanel;
class LumAbout;
class LumWindow;
class LumWindowText;
class OptionsMenuCommands;
class PresetMenuCommands;
class PreferenceWinController;
class QAction;
class QMenu;
class QMenuBar;
class SelfPacedTestCommand;
class TextLoadProgressDialog;
class StartupPanel;
class TipOfTheDayPanel;
class WizardPanel;
class ViewTestResultsCommand;

/// The application controller: start-up, logging users on, the menus, the task codes of
/// the activities, and shut-down.
class LumControl final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LumControl)

public:
    /// A controller for the build's own edition.
    explicit LumControl(QObject* parent = nullptr);
    /// A controller whose start-up, menus and built-in content follow the rules of the given
    /// edition (1 to 4); the users model and the product strings stay the build's.
    explicit LumControl(int edition, QObject* parent = nullptr);
    ~LumControl() override;

    /// Stage 1 of start-up: prunes the menus, probes the data folder, creates "Users" and
    /// the other standard folders, sets the window's minimum size and registers the
    /// observers. False when the program must quit (the user has been told why).
    bool awakeFromNib();
    /// Stage 2, once the event loop runs: checks the data folder, the agreement, the
    /// built-in content, logs a user on and loads that user.
    void applicationDidFinishLaunching();
    /// Loads everything that belongs to the user and brings up the first screen.
    void initUserPrefs(const std::string& userName);
    /// Shut-down; runs once, on every quit.
    void applicationWillTerminate();

    void adjustMenus();
    /// Prunes a menu bar for an edition (the build's own edition in adjustMenus).
    static void pruneMenus(QMenuBar* menuBar, int edition);
    bool lockedVolume();
    bool inFolder();
    /// Shows the agreement unless it was accepted before; false when the user declined.
    bool checkForLicense();
    /// Unpacks the built-in test sets and e-books when the data folder lacks them.
    void checkForTests();
    /// Unpacks each game's built-in texts that its folder of "Library" lacks or holds changed;
    /// texts of the users' own are never touched. After a package that fails, the others wait
    /// for the next start, so a broken installation gives one message, not five.
    void checkForGameTexts();
    /// Unpacks the built-in courses and reading-tips files that "Courses" lacks; a file that
    /// is there, a user's own or a changed built-in one, is never written.
    void checkForCourses();
    /// Whether start-up unpacks the test packages, for a count of stories of the first set.
    static bool needsTestPackages(int storyCount) { return storyCount < 30; }
    /// Whether start-up unpacks the e-book package, for a count of ".txt" files in "eBooks".
    static bool needsEBookPackage(int textCount) { return textCount <= 100; }
    bool speechAvailable();
    /// Creates the standard folders of the data folder that are missing.
    void createStandardFolders();
    bool validateMenuItem(const QAction* item) const;
    /// The first text: the most recent document, else the built-in example, else a sentence.
    void loadDefaultFile();
    /// True for the administrator; tells anybody else that the command is theirs only.
    bool adminCheckOK();

    // Observers of the five notifications.
    void launchWizardScreen(const platform::Notification& note);
    void launchStartupPanel(const platform::Notification& note);
    void performAdminTask(const platform::Notification& note);
    void performMenuTask(const platform::Notification& note);
    void selectGameTask(const platform::Notification& note);

    // Menu commands.
    void selfPacedTest();
    void about();
    void showHelp();
    void onlineHelp();
    void tipOfTheDay();
    void startWizard();
    void startWizardWithCourseMode();
    /// The start-up screen, from the Home menu.
    void startupScreen();
    /// The goal speed dialog, from the Home menu.
    void goalSpeed();
    /// The home window on its Admin tab (the administrator's task list).
    void administratorTasks();
    /// Undo, Cut, Copy and Select All act on the text field that has the keyboard focus.
    void editFocusedField(int tag);
    /// Whether the focused text field has something for that Edit item to do.
    static bool focusedFieldCan(int tag);
    void logonAs();
    /// Ends the program from any state: every window's loop is left and shut-down runs.
    void quit();
    /// Ends the program with nobody there to answer (a termination signal, the session's
    /// end): shut-down asks nothing and keeps what it would have asked about as it is.
    void terminate();
    /// Told of every quit of the application; one the program did not ask for itself (the
    /// session manager's) is unattended, as terminate() is.
    void applicationQuitting();
    /// The preferences window, made on first use and kept.
    void preferences();
    /// Loads a bookmarked file at the bookmark the user chooses.
    void loadFileAndGoToBookmark();
    /// The dialog that removes bookmarks.
    void removeBookmarks();
    /// Runs an administrator command by its task code, after the administrator check.
    void performAdminTaskCode(int code);

    // The File menu (LumControlFileMenu.cpp): every way a text enters the reading window.
    void openFile();
    void closeMenu();
    void saveAs();
    void loadEBook();
    void loaddrillText();
    void loadComprehensionTestStory();
    void paste();
    /// A document of the Open Recent menu.
    void openRecentDocument(const std::string& path);
    void clearRecentDocuments();
    /// Reads, cleans and counts a file and loads it at the position; false (the user told
    /// why, nothing changed) when it could not be loaded.
    bool loadMaterialFromFileName(const std::string& path, std::int64_t position, bool isStory, bool isPDF);
    /// Loads a string as the text, as if pasted.
    void loadMaterialFromText(const std::string& text);
    /// A document handed over by the desktop (or dropped on the reading window): loaded as a
    /// story or a PDF by its extension; the answer is whether it loaded.
    bool applicationOpenFile(const std::string& path);
    /// Documents handed over at start, loaded once the first user's settings are in place.
    void setDocumentsToOpen(std::vector<std::string> paths);
    /// Where Open asks for a file (tests answer it themselves); empty for none.
    void setOpenPathChooser(std::function<QString()> chooser);
    FileMenuPresenter& fileMenu() const { return *mFileMenu; }
    /// The progress window of large text loads.
    TextLoadProgressDialog& textLoadProgress() const { return *mTextLoadProgress; }
    LoadEBooksPanel* loadEBooksPanel();
    LoadDrillTextPanel* loadDrillTextPanel();
    LoadCompTestStory* loadCompTestStoryPanel();

    LumWindow* window() const { return mWindow; }
    QMenuBar* menu() const { return mMenu; }
    LumAbout* aboutPanel() const { return mAboutPanel; }
    LicenseAgreementPanel* licenseAgreementPanel() const { return mLicenseAgreementPanel; }
    LoginPanel* loginPanel() const { return mLoginPanel; }
    /// The administrator's game-text commands (task codes 1420 to 1439).
    GameTextCommands* gameTextCommands() const { return mGameTextCommands; }
    /// The editors of tests, drill texts and drill sets (task codes 1022, 1351 and 1353).
    EditorCommands* editorCommands() const { return mEditorCommands; }
    /// The administrator's commands on users and classes (task codes 1019 to 1021, 1028, 1032).
    AdminUserCommands* adminUserCommands() const { return mAdminUserCommands; }
    /// The administrator's commands on test results (task codes 1023, 1025, 1027, 1033).
    AdminResultsCommands* adminResultsCommands() const { return mAdminResultsCommands; }
    SiteOptionsCommand* siteOptionsCommand() const { return mSiteOptionsCommand; }
    CustomOptionCommands* customOptionCommands() const { return mCustomOptionCommands; }
    SetManagementCommands* setManagementCommands() const { return mSetManagementCommands; }
    /// The self-paced comprehension test (task code 100) with its dialogs.
    SelfPacedTestCommand* selfPacedTestCommand() const { return mSelfPacedTestCommand; }
    /// The forced-speed comprehension test (task code 101) with its dialogs.
    ForcedSpeedTestCommand* forcedSpeedTestCommand() const { return mForcedSpeedTestCommand; }
    /// The Options menu group: the reading-option dialogs, the speech switch and the bars.
    OptionsMenuCommands* optionsMenu() const { return mOptionsMenu; }
    /// The preset menu group: built-in presets and the custom option chooser.
    PresetMenuCommands* presetMenu() const { return mPresetMenu; }
    /// The warm-up drill, the drill command and the six drill programs (task codes 103 to 109).
    DrillCommands* drillCommands() const { return mDrillCommands; }
    /// The user's test results (task code 102) with the report, graphs and filter dialog.
    ViewTestResultsCommand* viewTestResultsCommand() const { return mViewTestResultsCommand; }
    /// The preferences window; nullptr until it was first asked for.
    PreferenceWinController* preferenceWinController() const { return mPreferenceWinController; }
    BookMarkFilesPanel* loadAndGotoBookMarkPanel() const { return mLoadAndGotoBookMarkPanel; }
    BookMarkFilesPanel* removeBookMarkPanel() const { return mRemoveBookMarkPanel; }
    /// The five games and their chooser (task codes 110 to 115, "SelectGamePanel").
    GameCommands* gameCommands() const { return mGameCommands; }
    /// The home window, the start-up screen and the tip of the day (LumControlHome.cpp).
    WizardPanel* wizardPanel() const { return mWizardPanel; }
    StartupPanel* startupPanel() const { return mStartupPanel; }
    TipOfTheDayPanel* tipOfTheDayPanel() const { return mTipOfTheDayPanel; }
    bool quitRequested() const { return mQuitRequested; }
    /// Where the save at shut-down asks for a file name (tests answer it themselves).
    void setSavePathChooser(std::function<QString(const QString& proposed)> chooser);
    /// Whether the tip of the day was shown automatically in this run.
    static bool tipShown();

private:
    void connectMenuCommands();
    /// The administrator menu's items that have no task code of their own.
    void connectAdminMenuCommands();
    /// The Home menu's items besides the home window and course mode.
    void connectHomeMenuCommands();
    /// The game-text items: each of the five games of every command runs its task code.
    void connectGameTextMenuCommands();
    /// Makes and registers the administrator's commands on test results.
    void createAdminResultsCommands();
    void registerObservers();
    void setMenuStates();
    void restoreWindowFrame();
    void saveWindowFrame();
    void bringUpReadingWindow();
    void makeHomeWindows();
    void destroyHomeWindows();
    /// True when the data folder has its administrator or this start may make it; otherwise
    /// tells the user what is missing or whose start it must be, and answers false.
    bool administratorFoundOrToBeMade();
    /// Runs the logon dialog; false (and the program quits) when the user chose Quit.
    bool runLogonDialog();
    void offerToSaveClipboardText();
    void connectFileMenu();
    void fillRecentMenu(QMenu* menu);
    bool eventFilter(QObject* watched, QEvent* event) override;
    QAction* item(const std::vector<int>& path, int tag) const;

    LumWindow* mWindow;
    QMenuBar* mMenu;
    LumAbout* mAboutPanel;
    LicenseAgreementPanel* mLicenseAgreementPanel;
    LoginPanel* mLoginPanel;
    GameTextCommands* mGameTextCommands;
    EditorCommands* mEditorCommands;
    AdminUserCommands* mAdminUserCommands;
    AdminResultsCommands* mAdminResultsCommands = nullptr;
    SiteOptionsCommand* mSiteOptionsCommand;
    CustomOptionCommands* mCustomOptionCommands;
    SetManagementCommands* mSetManagementCommands;
    SelfPacedTestCommand* mSelfPacedTestCommand;
    ForcedSpeedTestCommand* mForcedSpeedTestCommand;
    DrillCommands* mDrillCommands;
    ViewTestResultsCommand* mViewTestResultsCommand;
    BookMarkFilesPanel* mLoadAndGotoBookMarkPanel;
    BookMarkFilesPanel* mRemoveBookMarkPanel;
    PreferenceWinController* mPreferenceWinController = nullptr;
    GameCommands* mGameCommands;
    WizardPanel* mWizardPanel = nullptr;
    StartupPanel* mStartupPanel = nullptr;
    TipOfTheDayPanel* mTipOfTheDayPanel = nullptr;
    const int mEdition; // every edition rule of start-up and the menus is asked about it
    OptionsMenuCommands* mOptionsMenu;
    PresetMenuCommands* mPresetMenu;
    std::function<QString(const QString&)> mSavePathChooser;
    std::function<QString()> mOpenPathChooser;
    std::unique_ptr<LumWindowText> mWindowText;
    std::unique_ptr<FileMenuPresenter> mFileMenu;
    std::unique_ptr<TextLoadProgressDialog> mTextLoadProgress;
    LoadEBooksPanel* mLoadEBooksPanel = nullptr;
    LoadDrillTextPanel* mLoadDrillTextPanel = nullptr;
    LoadCompTestStory* mLoadCompTestStory = nullptr;
    std::vector<std::string> mDocumentsToOpen;
    bool mQuitRequested = false;
    bool mUnattended = false; // nobody answers a question at shut-down
    bool mTerminated = false;
};
