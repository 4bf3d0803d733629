/*
 * Runs the program from start to end: it builds the window, menus and command objects, checks the
 * folders and the license, fills in missing content, logs a user on and applies that user's
 * settings. awakeFromNib comes before applicationDidFinishLaunching, because it registers the
 * observers that the first screen's notifications need. Both the start and a later change of user
 * go through runLogonDialog and initUserPrefs. A step that cannot go on calls quit, which sets a
 * flag that the following steps test. Menu items either call a method here, post a notification or
 * hand a task code to the dispatcher.
 */
#include "app/LumControl.h"

#include "admin/tasks/AdminCheck.h"
#include "admin/ui/sets/CustomOptionCommands.h"
#include "admin/ui/sets/SetManagementCommands.h"
#include "admin/ui/site/SiteOptionsCommand.h"
#include "admin/ui/users/AdminUserCommands.h"
#include "app/MenuLayout.h"
#include "app/OptionsMenuCommands.h"
#include "app/PresetMenuCommands.h"
#include "core/control/Edition.h"
#include "core/control/HiddenVoiceSets.h"
#include "core/control/LumVersion.h"
#include "core/control/MenuPruning.h"
#include "core/control/StartupRules.h"
#include "core/control/TaskDispatch.h"
#include "core/files/LeftoverFiles.h"
#include "core/files/ObjUtils.h"
#include "core/lists/LumFileList.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/messages/NotificationNames.h"
#include "core/settings/CurrentOptions.h"
#include "core/settings/CurrentPrefs.h"
#include "core/settings/FilterOptions.h"
#include "core/settings/PrefKeys.h"
#include "core/settings/WindowFrames.h"
#include "core/ui/files/ObjUtilsQt.h"
#include "core/ui/logon/LicenseAgreementPanel.h"
#include "core/ui/logon/LoginPanel.h"
#include "core/ui/logon/LumAbout.h"
#include "core/ui/packages/EventLoopSteps.h"
#include "core/ui/packages/UnpackCourses.h"
#include "core/ui/packages/UnpackEBooks.h"
#include "core/ui/packages/UnpackGameTexts.h"
#include "core/ui/packages/UnpackTests.h"
#include "core/users/AdministratorPresence.h"
#include "core/users/LumAdmin.h"
#include "games/texts/GameTextFileUtils.h"
#include "games/ui/machine/GameCommands.h"
#include "games/ui/texts/GameTextCommands.h"
#include "platform/files/AccountAccess.h"
#include "platform/files/FileErrors.h"
#include "platform/files/FileSystem.h"
#include "platform/qt/SpeechOutput.h"
#include "platform/qt/WindowPlacer.h"
#include "reading/speech/TTS.h"
#include "reading/stores/KeyMapping.h"
#include "reading/text/FileMenuPresenter.h"
#include "reading/ui/frame/LumWindow.h"
#include "reading/ui/stores/BookMarkFilesPanel.h"
#include "reading/ui/text/LumWindowText.h"
#include "reading/ui/text/TextLoadProgressDialog.h"
#include "training/comptests/TestFilesList.h"
#include "training/ui/drillrun/DrillCommands.h"
#include "training/ui/editors/EditorCommands.h"
#include "training/ui/forcedtest/ForcedSpeedTestCommand.h"
#include "training/ui/results/ViewTestResultsCommand.h"
#include "training/ui/selftest/SelfPacedTestCommand.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <iterator>

namespace {

constexpr const char* kWindowFrame = "WindowFrame";
// The user name taken at every start of an edition that has no logon dialog.
constexpr const char* kSingleUser = "LumUser";

// Folders the program fills itself when they are missing; "Tests", "CustomOptions3" and
// "Library" come with the installed program and their absence means a broken install.
constexpr const char* kCreatedFolders[] = {"eBooks", "ImportExport", "DrillText", "Drills3", "Courses"};
constexpr const char* kRequiredFolders[] = {"Tests", "CustomOptions3", "Library"};

// The administrator menu: each item runs the task of the same code as the Admin tab's list.
struct AdminItem {
    // The submenu's tag inside menu 600; connectMenuCommands looks the item up by the path 600,
    // group.
    int group;
    int tag;
    int code;
};
// The first row, for example, ties item 611 in submenu 610 of menu 600 to task code 1032. A row
// whose item is not found in the menu is passed over when the commands are connected.
constexpr AdminItem kAdminItems[] = {
    {610, 611, 1032},
    {610, 612, 1019},
    {610, 613, 1020},
    {610, 615, 1021},
    {610, 616, 1028},
    {610, 617, 1025},
    {610, 618, 1027},
    {610, 619, 1023},
    {620, 621, 1022},
    {620, 622, 1033},
    {620, 623, 1479},
    {620, 624, 1351},
    {620, 625, 1352},
    {620, 626, 1353},
    {620, 628, 1034},
    {630, 631, 1480},
    {630, 632, 1482},
    {630, 633, 1481},
    {630, 634, 1483},
    {630, 635, 1484},
    {640, 641, 1451},
    {640, 642, 1453},
    {640, 643, 1452},
    {640, 644, 1454},
    {640, 645, 1455},
    {640, 646, 1031},
    {640, 647, 1450},
    {650, 651, 1460},
    {650, 652, 1462},
    {650, 653, 1461},
    {650, 654, 1463},
    {650, 655, 1464},
    {660, 661, 1470},
    {660, 662, 1472},
    {660, 663, 1471},
    {660, 664, 1473},
    {660, 665, 1474},
};

// A lab's content folders are its administrator's: what needs repair there is left to the
// administrator's next start, without a word to a learner whose account may not write them.
bool mayRepairIn(const std::string& folder)
{
    using platform::fs::WriteProbe;
    // A folder that does not exist yet is judged by its parent, since that is where it would be
    // created. The search goes up one level only.
    WriteProbe probe = platform::fs::probeFolderForWriting(folder);
    if (probe == WriteProbe::Missing)
        probe = platform::fs::probeFolderForWriting(platform::fs::parentPath(folder));
    // Only a refusal or a read-only volume holds the repair back. A parent that is missing as well
    // still answers true and leaves the outcome to the repair itself.
    return probe != WriteProbe::Refused && probe != WriteProbe::ReadOnlyVolume;
}

// Without a primary screen the callers still get a rectangle to centre in, 1024 by 768.
QRect screenArea()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

} // namespace

LumControl::LumControl(QObject* parent)
    : LumControl(LumVersion::lumVersion(), parent)
{
}

// The other initialisers use mWindow, beginning with its menu bar, so the class has to declare
// mWindow before them. The administrator checks are passed as functions and so are evaluated when
// a command asks, not once here, where nobody is logged on yet. The two callbacks given to the set
// management likewise look up their command objects only when called.
LumControl::LumControl(int edition, QObject* parent)
    : QObject(parent)
    , mWindow(new LumWindow)
    , mMenu(mWindow->menuBar())
    , mAboutPanel(new LumAbout)
    , mLicenseAgreementPanel(new LicenseAgreementPanel(mWindow))
    , mLoginPanel(new LoginPanel(mWindow))
    , mGameTextCommands(new GameTextCommands(
          mWindow, [] { return AdminCheck::adminCheckOK(); }, this))
    , mEditorCommands(new EditorCommands(
          mWindow, [] { return AdminCheck::adminCheckOK(); }, this))
    , mAdminUserCommands(new AdminUserCommands(
          mWindow, [] { return AdminCheck::adminCheckOK(); }, this))
    , mSiteOptionsCommand(new SiteOptionsCommand(
          mWindow, edition, [] { return AdminCheck::adminCheckOK(); }, this))
    , mCustomOptionCommands(new CustomOptionCommands(
          mWindow, [] { return AdminCheck::adminCheckOK(); }, this))
    , mSetManagementCommands(new SetManagementCommands(
          mWindow, [] { return AdminCheck::adminCheckOK(); },
          [this](const std::string& set) { mEditorCommands->openDrillEditor(set); },
          [this](const std::string& set) { mCustomOptionCommands->displayCustomOptionDialog(set); }, this))
    , mSelfPacedTestCommand(new SelfPacedTestCommand(mWindow, this))
    , mForcedSpeedTestCommand(new ForcedSpeedTestCommand(mWindow, this))
    , mDrillCommands(new DrillCommands(mWindow, this))
    , mViewTestResultsCommand(new ViewTestResultsCommand(mWindow, this))
    , mLoadAndGotoBookMarkPanel(new BookMarkFilesPanel(BookMarkFilesPanel::Purpose::LoadAndGoto, mWindow))
    , mRemoveBookMarkPanel(new BookMarkFilesPanel(BookMarkFilesPanel::Purpose::Remove, mWindow))
    , mGameCommands(new GameCommands(mWindow, this))
    , mEdition(edition)
{
    mGameTextCommands->registerTasks();
    mEditorCommands->registerTasks();
    mAdminUserCommands->registerTasks();
    mSiteOptionsCommand->registerTasks();
    mCustomOptionCommands->registerTasks();
    mSetManagementCommands->registerTasks();
    mSelfPacedTestCommand->registerTasks();
    mForcedSpeedTestCommand->registerTasks();
    mDrillCommands->registerTasks();
    mViewTestResultsCommand->registerTasks();
    createAdminResultsCommands();
    mGameCommands->registerTasks();
    makeHomeWindows();
    // The menu must be filled before connectMenuCommands looks items up by tag. It skips an item
    // it cannot find, so in the other order the commands would stay unconnected without any
    // message.
    MenuLayout::build(mMenu);
    mOptionsMenu = new OptionsMenuCommands(mWindow, mMenu, this);
    mPresetMenu = new PresetMenuCommands(mWindow, mMenu, this);
    connectMenuCommands();
    connectFileMenu();
    // Closing the window takes the same way out as the Quit item.
    connect(mWindow, &LumWindow::closeRequested, this, &LumControl::quit);
    // Speech plays on the sound output when the host has one, else it is timed by the clock.
    TTS::instance().setPlaybackFactory(&platform::SpeechOutput::create);
    // The default asks with a file dialog; setSavePathChooser can put another function in its
    // place. An empty answer means that no path was chosen.
    mSavePathChooser = [this](const QString& proposed) {
        return QFileDialog::getSaveFileName(mWindow, tr("Save Text As"), proposed, tr("Text files (*.txt)"));
    };
}

LumControl::~LumControl()
{
    // The observers hold a pointer to this object, so they go first: a notification posted during
    // the teardown must not reach members that are already deleted.
    platform::NotificationCenter::instance().removeObserver(this);
    delete mGameTextCommands; // its dialogs go with the window below
    // These objects were built with a pointer to mWindow, so they are deleted while the window
    // still exists.
    delete mEditorCommands;
    delete mSelfPacedTestCommand;
    delete mForcedSpeedTestCommand;
    delete mDrillCommands;
    delete mViewTestResultsCommand;
    delete mGameCommands;
    destroyHomeWindows();
    // Built without the window as its parent, unlike the other panels made in the constructor, so
    // deleting the window would not take it along.
    delete mAboutPanel;
    delete mWindow;
}

// Answers false once quit has been called, with the reason told to the user where there is a
// message for it. Nothing after a failed step is run.
bool LumControl::awakeFromNib()
{
    adjustMenus();
    if (lockedVolume()) {
        QString text = QStringLiteral("It appears that the volume you are running on is read-only. "
                                      "Please copy the \"%1\" folder to your \"Applications\" folder.")
                           .arg(QString::fromStdString(LumVersion::lumVersionString()));
        LumAlert::message(text.toStdString(), 0, 2);
        quit();
        return false;
    }
    // A missing "Users" is made only at a first start, by the data folder's own account; the
    // other findings wait for the logon dialog, after the content is checked.
    if (Edition::hasLogon(mEdition) && !LumAdmin::usersDirectoryExists() && !administratorFoundOrToBeMade()) {
        quit();
        return false;
    }
    // Has to follow the check above: once the folder has been created, nobody could tell that it
    // had been missing.
    if (!LumAdmin::instance().createUsersDirectory()) {
        quit();
        return false;
    }
    // Before any store reads: what a save cut short by a crash left behind goes.
    LeftoverFiles::removeStaleTemporaryFiles();
    createStandardFolders();
    mWindow->setMinimumSize(640, 460);
    // Needed before initUserPrefs runs, which opens the startup screen or the home window by
    // posting a notification to this very object.
    registerObservers();
    return true;
}

void LumControl::applicationDidFinishLaunching()
{
    // The spell checker's panel of the desktop this design came from has no counterpart
    // here: spelling is checked inside the editors that need it.
    if (mQuitRequested)
        return;
    // The folders come first, so the license is not put to a user whose installation is
    // incomplete. Either failure ends the start.
    if (!inFolder() || !checkForLicense()) {
        quit();
        return;
    }
    // The content checks run event loops while they unpack, and the user may quit during any of
    // them. That is why the flag is tested again after each one.
    checkForTests();
    if (!mQuitRequested)
        checkForGameTexts();
    if (!mQuitRequested)
        checkForCourses();
    if (mQuitRequested)
        return;
    // runLogonDialog calls quit itself when it fails, so a plain return is enough here; the branch
    // without a logon has to tell the error and quit on its own.
    if (Edition::hasLogon(mEdition)) {
        if (!runLogonDialog())
            return;
    } else if (!LumAdmin::instance().setTheUser(kSingleUser)) {
        LumAlert::errorMessage(ErrorKeys::kUserLogonErr, 0, 2);
        quit();
        return;
    }
    initUserPrefs(LumAdmin::instance().userName());
}

// Runs after the logon at the start and again after each change of user, so everything here must
// replace what the previous user left behind.
void LumControl::initUserPrefs(const std::string& userName)
{
    auto& center = platform::NotificationCenter::instance();
    // The options are loaded before the two notifications go out, so that observers who read them
    // find the new user's values.
    CurrentOptions::instance().loadOptionsFile();
    center.post(NotificationNames::kOptionsUpdateNotification);
    center.post(NotificationNames::kUserChangedNotification);
    if (!Edition::isSingleUser(mEdition))
        mWindow->setTitleLogon(userName);
    CurrentPrefs& prefs = CurrentPrefs::instance();
    prefs.loadPrefsFileForUser(userName);
    KeyMapping::instance().loadPrefsFileForUser(userName);
    FilterOptions::instance().userChanged();

    speechAvailable();
    // A fresh speech channel for the user, speaking with the user's voice.
    TTS::instance().initSpeech();
    TTS::instance().setVoiceCreator(static_cast<std::uint32_t>(prefs.intValue(PrefKeys::kVoiceCreator)),
        static_cast<std::uint32_t>(prefs.intValue(PrefKeys::kVoiceID)));
    // The bars announced this user's options before the preferences were read: the stored
    // switch now sets the speech unit, limits and speed.
    mOptionsMenu->applySpeechSwitch();

    // The reading time and the tooltip switch travel as notifications and need the preferences
    // loaded above; posted earlier they would carry the previous user's values.
    center.post(NotificationNames::kSetReadTimerNotification,
        platform::NotificationObject::integer(prefs.intValue(PrefKeys::kReadTime)));
    center.post(NotificationNames::kTurnOnToolTipsNotification,
        platform::NotificationObject::flag(prefs.boolValue(PrefKeys::kTooltips)));
    setMenuStates();
    mWindow->initForUser();
    restoreWindowFrame();

    // Two stored switches decide what opens first. Only the reading window is shown directly; the
    // other two screens are launched through notifications.
    switch (
        chooseFirstScreen(prefs.boolValue(PrefKeys::kShowStartupScreen), prefs.boolValue(PrefKeys::kWizardScreen))) {
    case FirstScreen::StartupScreen:
        center.post(NotificationNames::kLaunchStartupPanelNotification, platform::NotificationObject::pointer(this));
        break;
    case FirstScreen::HomeWindow:
        startWizard();
        break;
    case FirstScreen::ReadingWindow:
        bringUpReadingWindow();
        break;
    }
    // The first screen can lead to a quit, and then no text is loaded any more.
    if (!mQuitRequested)
        loadDefaultFile();
}

void LumControl::setMenuStates()
{
    mOptionsMenu->showBarMarks();
}

void LumControl::restoreWindowFrame()
{
    // A stored frame is used as it is and ends the method; the centring below is for a user who
    // has none.
    if (auto frame = WindowFrames::instance().frame(kWindowFrame)) {
        mWindow->setGeometry(frame->x, frame->y, frame->width, frame->height);
        return;
    }
    // Centred with the frame the window system draws around it, as every other window.
    const QMargins frame = platform::WindowPlacer::expectedFrame(mWindow);
    // Suppose the window is 800 by 600, the frame adds 4 at the left, right and bottom and 30 at
    // the top, and the screen area is 1920 by 1040 from the origin. The outer rectangle is then
    // 808 by 634 and is placed at 556, 203. Taking the margins off again puts the window's own
    // area at 560, 233.
    const QRect outer
        = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, mWindow->size().grownBy(frame), screenArea());
    mWindow->setGeometry(outer.marginsRemoved(frame));
}

void LumControl::saveWindowFrame()
{
    // The geometry without the system's frame, which is also what setGeometry expects in
    // restoreWindowFrame. Saving the outer position instead would shift the window by the frame's
    // width and title height at every start.
    const QRect g = mWindow->geometry();
    WindowFrames::instance().saveFrame(kWindowFrame, SavedFrame {g.x(), g.y(), g.width(), g.height()});
}

void LumControl::bringUpReadingWindow()
{
    mWindow->show();
    mWindow->raise();
    mWindow->activateWindow();
    // The user's tip switch is only the input here; takeAutomaticTipTurn has the last word on
    // whether the tip opens.
    if (takeAutomaticTipTurn(CurrentPrefs::instance().boolValue(PrefKeys::kTipStartup)))
        tipOfTheDay();
}

bool LumControl::tipShown()
{
    return automaticTipShown();
}

void LumControl::loadDefaultFile()
{
    mFileMenu->loadDefaultFile(ObjUtils::internalPath() + "example.txt");
    // Documents the desktop handed over at start come after the default text.
    std::vector<std::string> handedOver;
    // The member is emptied before the loop, because this method runs again after a change of user
    // and would otherwise open the same documents a second time. It also means that a path added
    // to the member meanwhile cannot disturb the iteration.
    handedOver.swap(mDocumentsToOpen);
    for (const std::string& path : handedOver)
        applicationOpenFile(path);
}

void LumControl::applicationWillTerminate()
{
    // A second call does nothing, so the question about the clipboard text and the saving of the
    // frame happen once.
    if (mTerminated)
        return;
    mTerminated = true;
    TTS::instance().stopSpeaking();
    // Unattended, a question would hold the end up until the system kills the program, and
    // with it the lock file and the window frame: the clipboard text stays unsaved, as when
    // the user answers No.
    if (!mUnattended)
        offerToSaveClipboardText();
    // The lock file is what marks a user as logged on. Left behind, it would make the removal
    // dialog warn about somebody who has gone. Without a valid user there is no name to delete one
    // for.
    if (LumAdmin::instance().validUser())
        LumAdmin::deleteLockFile(LumAdmin::instance().userName());
    saveWindowFrame();
    mWindow->cleanup();
    mAboutPanel->hide();
}

void LumControl::setSavePathChooser(std::function<QString(const QString&)> chooser)
{
    mSavePathChooser = std::move(chooser);
}

void LumControl::offerToSaveClipboardText()
{
    // There is nothing to offer unless the window says its text came from the clipboard.
    if (!mWindow->getClipboardStatus())
        return;
    if (LumAlert::question("Lumivarro is loaded with the clipboard. Would you like to save the currently "
                           "loaded text to a file for later viewing?",
            1)
        != 1)
        return;
    const QString path = mSavePathChooser(QStringLiteral("Untitled.txt"));
    // Cancelling the choice of a path leaves the text unsaved, and the program goes on ending.
    if (path.isEmpty())
        return;
    mFileMenu->saveAs(path.toStdString()); // a failure is told, and the flag stays
}

void LumControl::adjustMenus()
{
    speechAvailable();
    pruneMenus(mMenu, mEdition);
}

void LumControl::pruneMenus(QMenuBar* menuBar, int edition)
{
    MenuLayout::applyRemovals(menuBar, menuRemovalsForEdition(edition));
}

// Tries a real write, creating and removing a small file in the data folder. True means that the
// program cannot run from here, also when there is no data folder. If that write is refused for
// lack of permission but "Users" is writable, the answer is false and the start goes on.
bool LumControl::lockedVolume()
{
    if (!ObjUtils::hasExternalDir())
        return true;
    const std::string probePath = ObjUtils::externalPath() + "test.txt";
    // A probe file left by an earlier run would make the creation below fail as a duplicate, so it
    // is removed first.
    platform::fs::removeFile(probePath);
    const std::int32_t made = platform::fs::createFile(probePath);
    if (made == platform::kNoErr) {
        platform::fs::removeFile(probePath);
        return false;
    }
    // Two errors do not settle the matter: a missing permission, and a probe file that exists and
    // could not be removed. For these the "Users" folder decides; any other error counts as
    // locked.
    if (made != platform::kPermErr && made != platform::kDupFNErr)
        return true; // a read-only volume, or one that fails us
    // A lab's data folder is its administrator's: a learner's account may write only "Users",
    // to make its own user folder, and that folder. A missing "Users" is for the start's
    // rules to tell about.
    switch (platform::fs::probeFolderForWriting(ObjUtils::usersPath())) {
    case platform::fs::WriteProbe::Writable:
    case platform::fs::WriteProbe::Missing:
        return false;
    default:
        return true;
    }
}

// Stops at the first missing folder, so the user sees one message however many are gone. The
// caller does the quitting.
bool LumControl::inFolder()
{
    for (const char* folder : kRequiredFolders) {
        if (!platform::fs::isDirectory(ObjUtils::externalPath() + folder)) {
            const std::string product = LumVersion::lumVersionString();
            LumAlert::message(
                formatWithStrings("It appears that the %@ application has been removed from the %@ "
                                  "folder. Please copy the entire folder to your \"Applications\" Folder.",
                    {product, product}),
                0, 2);
            return false;
        }
    }
    return true;
}

// The acceptance is recorded only after the panel reports it. A user who declines is therefore
// asked again at the next start, and the false answer ends this one.
bool LumControl::checkForLicense()
{
    if (agreementAccepted(ObjUtils::internalPath(), ObjUtils::externalPath()))
        return true;
    mLicenseAgreementPanel->initialize();
    mLicenseAgreementPanel->exec();
    mLicenseAgreementPanel->hide();
    if (!mLicenseAgreementPanel->accepted())
        return false;
    rememberAgreement(ObjUtils::internalPath(), ObjUtils::externalPath());
    return true;
}

void LumControl::checkForTests()
{
    static const char* const kTestSets[] = {
        "# 1 - General",
        "# 2 - American History",
        "# 3 - Earth & Space Science",
        "# 4 - Famous People",
        "# 5 - Fun Facts",
        "# 6 - SAT-ACT Prep",
    };
    // Only the first set is counted, and its count stands for all of them: when it calls for the
    // packages, every set of the edition is unpacked, otherwise none is. The folder must also be
    // one this account may repair.
    if (needsTestPackages(TestFilesList(kTestSets[0]).count()) && mayRepairIn(ObjUtils::externalPath() + "Tests")) {
        UnpackTests unpacker;
        // Never more than the six names above: an edition with 4 built-in sets unpacks the first
        // 4, and one that reported 10 would still stop at 6.
        const int sets = std::min(Edition::builtInTestSets(mEdition), static_cast<int>(std::size(kTestSets)));
        for (int i = 0; i < sets; ++i) {
            const std::string set = kTestSets[i];
            if (mQuitRequested)
                return;
            // The package is named after its set, such as "# 1 - General.pkt". Unpacking goes on
            // in the event loop, so this waits for its end or for a quit; without the second
            // condition a quit would have to wait for the whole package. A set that does not start
            // is passed over and the next one tried.
            if (unpacker.startUnpacking(set + ".pkt", set))
                runEventLoopUntil([&] { return unpacker.isFinished() || mQuitRequested; });
        }
    }

    LumFileList books;
    books.generateListWithPath(ObjUtils::externalPath() + "eBooks/", std::string(".txt"), false);
    // The quit test comes first, because the loop above may have been left by one. An account that
    // may not write the eBooks folder gets no unpacking and no message.
    if (mQuitRequested || !needsEBookPackage(books.count()) || !mayRepairIn(ObjUtils::externalPath() + "eBooks"))
        return;
    UnpackEBooks unpacker;
    if (unpacker.startUnpacking("eBooks.pkt"))
        runEventLoopUntil([&] { return unpacker.isFinished() || mQuitRequested; });
}

void LumControl::checkForGameTexts()
{
    for (std::int32_t game = kFirstGameNumber; game <= kLastGameNumber; ++game) {
        if (mQuitRequested)
            return;
        // A folder this account may not repair costs only that game; the loop goes on with the
        // next one.
        if (!mayRepairIn(ObjUtils::externalPath() + "Library/Game" + std::to_string(game)))
            continue;
        UnpackGameTexts unpacker;
        const std::string package = "Game" + std::to_string(game) + ".pkt";
        // A start that is declined has two meanings. When the unpacker reports the game as up to
        // date, the loop moves on to the next game; in any other case the remaining games are not
        // tried. An error during the unpacking ends the loop in the same way.
        if (unpacker.startUnpacking(package, game, GameTextFileUtils::getGameNameByNumber(game)))
            runEventLoopUntil([&] { return unpacker.isFinished() || mQuitRequested; });
        else if (!unpacker.machine().upToDate())
            return;
        if (unpacker.hadError())
            return;
    }
}

void LumControl::checkForCourses()
{
    if (!mayRepairIn(ObjUtils::externalPath() + "Courses"))
        return;
    UnpackCourses unpacker;
    if (unpacker.startUnpacking())
        runEventLoopUntil([&] { return unpacker.isFinished() || mQuitRequested; });
}

bool LumControl::speechAvailable()
{
    // Speech is always there, so the built-in voice sets always take their visible names.
    revealHiddenVoiceSets(ObjUtils::externalPath());
    // The answer is constant and both callers in this file ignore it; they call the method for the
    // voice sets it reveals.
    return true;
}

void LumControl::createStandardFolders()
{
    for (const char* name : kCreatedFolders)
        ObjUtils::createFolderUsingCFURL(ObjUtils::externalPath(), name, nullptr);
}

bool LumControl::validateMenuItem(const QAction* item) const
{
    // Tag 204 is Paste, which depends on the clipboard and not on the focused field. Every other
    // item is answered with true here.
    if (MenuLayout::tagOf(item) == 204)
        return ObjUtilsQt::validPasteBoardData();
    return true;
}

bool LumControl::focusedFieldCan(int tag)
{
    // As a text field validates the standard editing commands it answers.
    const auto* field = qobject_cast<const QLineEdit*>(QApplication::focusWidget());
    // Only a single-line text field counts. With the focus on anything else, or nowhere, each of
    // these items is disabled.
    if (!field)
        return false;
    switch (tag) {
    case 201:
        return field->isUndoAvailable();
    case 202:
        // Cutting changes the text, so it needs a field that can be edited; copying below needs
        // just the selection.
        return !field->isReadOnly() && field->hasSelectedText();
    case 203:
        return field->hasSelectedText();
    case 205:
        return !field->text().isEmpty();
    default:
        return false;
    }
}

void LumControl::editFocusedField(int tag)
{
    auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    // The focus may have moved since the menu was opened and its items were enabled, so the field
    // is looked up and tested again. The tags must stay in step with those in focusedFieldCan.
    if (!field)
        return;
    switch (tag) {
    case 201:
        field->undo();
        break;
    case 202:
        field->cut();
        break;
    case 203:
        field->copy();
        break;
    case 205:
        field->selectAll();
        break;
    default:
        break;
    }
}

bool LumControl::adminCheckOK()
{
    return AdminCheck::adminCheckOK();
}

// All observers are registered under this object, which lets the destructor remove them with a
// single call.
void LumControl::registerObservers()
{
    auto& center = platform::NotificationCenter::instance();
    center.addObserver(this, NotificationNames::kLaunchWizardPanelNotification,
        [this](const platform::Notification& n) { launchWizardScreen(n); });
    center.addObserver(this, NotificationNames::kLaunchStartupPanelNotification,
        [this](const platform::Notification& n) { launchStartupPanel(n); });
    center.addObserver(this, NotificationNames::kPerformAdminTaskNotification,
        [this](const platform::Notification& n) { performAdminTask(n); });
    center.addObserver(this, NotificationNames::kPerformMenuTaskNotification,
        [this](const platform::Notification& n) { performMenuTask(n); });
    center.addObserver(
        this, NotificationNames::kSelectGamePanel, [this](const platform::Notification& n) { selectGameTask(n); });
}

void LumControl::performMenuTask(const platform::Notification& note)
{
    const int code = static_cast<int>(note.object.intValue());
    // Posted codes outside this range are ignored: 110 still reaches the dispatcher, 111 ends
    // here. The menu items call the dispatcher themselves and do not meet this limit.
    if (code >= 100 && code <= 110)
        TaskDispatch::instance().dispatch(TaskDispatch::Kind::Menu, code);
}

void LumControl::selectGameTask(const platform::Notification&)
{
    TaskDispatch::instance().chooseGame();
}

void LumControl::selfPacedTest()
{
    mSelfPacedTestCommand->selfPacedTest();
}

void LumControl::about()
{
    // A panel that is already up is left alone, neither prepared again nor moved.
    if (mAboutPanel->isVisible())
        return;
    mAboutPanel->initalize();
    // Centred on the reading window when it is up, else on the screen.
    const QRect area = mWindow->isVisible() ? platform::WindowPlacer::frameRect(mWindow) : screenArea();
    mAboutPanel->setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, mAboutPanel->size(), area));
    mAboutPanel->show();
    mAboutPanel->raise();
    mAboutPanel->activateWindow();
}

void LumControl::showHelp()
{
    ObjUtilsQt::displayHelp();
}

void LumControl::onlineHelp()
{
    ObjUtilsQt::onlineHelp();
}

// The plain start and the course mode share one notification and one observer; the flag tells them
// apart, false here and true in the method below.
void LumControl::startWizard()
{
    platform::NotificationCenter::instance().post(
        NotificationNames::kLaunchWizardPanelNotification, platform::NotificationObject::flag(false));
}

void LumControl::startWizardWithCourseMode()
{
    platform::NotificationCenter::instance().post(
        NotificationNames::kLaunchWizardPanelNotification, platform::NotificationObject::flag(true));
}

void LumControl::logonAs()
{
    // The reading time and window frame of the user who leaves are kept in that user's files.
    mWindow->cleanup();
    // From here on nobody is logged on. If the dialog is cancelled there is no way back to the
    // former user: runLogonDialog ends the program.
    LumAdmin::instance().logoff();
    if (runLogonDialog())
        initUserPrefs(LumAdmin::instance().userName());
}

// True when the start may go on, either because the administrator is there or because this is the
// first start, which is still to make one. Each refusal tells its own message, and the caller then
// quits.
bool LumControl::administratorFoundOrToBeMade()
{
    using Finding = AdministratorPresence::Finding;
    const Finding finding = AdministratorPresence::examine();
    switch (finding) {
    case Finding::Present:
        // An older data folder learns here that it has had its administrator.
        AdministratorPresence::rememberAdministrator();
        return true;
    case Finding::FirstStart:
        return true;
    case Finding::FirstStartByAnotherAccount:
        LumAlert::errorMessage(ErrorKeys::kAdministratorStartsFirst, 0, 2);
        return false;
    case Finding::AdminFolderNotTheAdministrators:
        LumAlert::errorMessage(ErrorKeys::kAdminFolderNotAdministrators, 0, 2);
        return false;
    case Finding::UsersFolderMissing:
    case Finding::AdminFolderMissing: {
        // The missing folder's name is passed three times, once for each place in the message that
        // takes it.
        const std::string entry = AdministratorPresence::missingEntry(finding);
        LumAlert::errorMessage(ErrorKeys::kAdminFolderMissing, 0, 2, {entry, entry, entry});
        return false;
    }
    }
    // Reached only by a value that has no case above, which is then treated as a refusal.
    return false;
}

bool LumControl::runLogonDialog()
{
    // Taking "Users" or "Admin" away, or planting an "Admin" of one's own, must never hand
    // the administrator's rights to whoever starts next.
    if (!administratorFoundOrToBeMade()) {
        quit();
        return false;
    }
    mLoginPanel->initialize();
    mLoginPanel->exec();
    mLoginPanel->hide();
    // The flag is tested beside the panel's own answer, because a quit can also come from
    // elsewhere while the dialog is open.
    if (mLoginPanel->quit() || mQuitRequested) {
        quit(); // nobody is logged on: the program ends
        return false;
    }
    return true;
}

// Only asks for the end: it sets the flag and tells the event loop to stop. The lock file, the
// window frame and the clipboard question are dealt with in applicationWillTerminate.
void LumControl::quit()
{
    mQuitRequested = true;
    // While the application's loop runs, main()'s QuitUnwinder turns this into leaving every
    // loop; before it (and in tests that run no loop) the flag stops what comes next.
    if (QCoreApplication::instance())
        QCoreApplication::quit();
}

void LumControl::terminate()
{
    // Marks the end as unattended, so that applicationWillTerminate skips the clipboard question,
    // which nobody would be there to answer.
    mUnattended = true;
    quit();
}

void LumControl::applicationQuitting()
{
    // If the flag is not set yet, the quit did not come through this class and is taken as
    // unattended. After the user's own Quit the flag is already set and the clipboard question is
    // still asked. The test must therefore come before the flag is set below.
    if (!mQuitRequested)
        mUnattended = true;
    mQuitRequested = true;
}

// The path holds the tags of the menus to go through, from the menu bar down: 600, 610 leads to
// the items of that submenu, and an empty path looks among the top-level menus. Callers test the
// result for null before they use it.
QAction* LumControl::item(const std::vector<int>& path, int tag) const
{
    return MenuLayout::findItem(mMenu, path, tag);
}

void LumControl::connectMenuCommands()
{
    auto on = [this](const std::vector<int>& path, int tag, auto slot) {
        if (QAction* a = item(path, tag))
            connect(a, &QAction::triggered, this, slot);
    };
    on({100}, 101, &LumControl::about);
    on({100}, 102, &LumControl::preferences);
    on({100}, 110, &LumControl::loadFileAndGoToBookmark);
    on({100}, 111, &LumControl::removeBookmarks);
    on({100}, 109, &LumControl::logonAs);
    // The receiver is the login panel and not this object, so the helper above cannot make this
    // connection.
    if (QAction* tutorial = item({100}, 108))
        connect(tutorial, &QAction::triggered, mLoginPanel, &LoginPanel::videoButton);
    on({100}, 120, &LumControl::quit);
    on({700}, 701, &LumControl::startWizard);
    on({700}, 702, &LumControl::startWizardWithCourseMode);
    on({700}, 705, &LumControl::tipOfTheDay);
    on({800}, 801, &LumControl::showHelp);
    on({800}, 802, &LumControl::onlineHelp);

    // Activities reached by task code: each item runs the code the home window would post.
    struct TaskItem {
        int itemTag;
        int code;
    };
    // In each row the code is the tag less 401: 501 gives 100 and 516 gives 115. Tag 511 is left
    // out because choosing a game is posted as a notification further down.
    static const TaskItem menuTasks[] = {
        {501, 100},
        {502, 101},
        {503, 102},
        {504, 103},
        {505, 104},
        {506, 105},
        {507, 106},
        {508, 107},
        {509, 108},
        {510, 109},
        {512, 111},
        {513, 112},
        {514, 113},
        {515, 114},
        {516, 115},
    };
    for (const auto& t : menuTasks) {
        if (QAction* a = item({500}, t.itemTag)) {
            // Copied so that the connected function holds the number itself and does not depend on
            // the loop variable.
            const int code = t.code;
            connect(a, &QAction::triggered, this,
                [code] { TaskDispatch::instance().dispatch(TaskDispatch::Kind::Menu, code); });
        }
    }
    // The general drill command has no task code: only the menu reaches it.
    if (QAction* drills = item({500}, 517))
        connect(drills, &QAction::triggered, mDrillCommands, [this] { mDrillCommands->performDrill(); });
    // The notification comes back to this object as selectGameTask, so the item has an effect only
    // once registerObservers has run.
    if (QAction* games = item({500}, 511))
        connect(games, &QAction::triggered, this,
            [] { platform::NotificationCenter::instance().post(NotificationNames::kSelectGamePanel); });
    for (const auto& a : kAdminItems) {
        if (QAction* action = item({600, a.group}, a.tag)) {
            const int code = a.code;
            connect(action, &QAction::triggered, this, [this, code] { performAdminTaskCode(code); });
        }
    }
    connectAdminMenuCommands();
    connectGameTextMenuCommands();
    connectHomeMenuCommands();

    // Paste is offered only while the clipboard holds text, the other Edit items only while a
    // text field has the focus and something for them to do.
    if (QAction* edit = item({}, 200); edit && edit->menu()) {
        // Judges every item of the menu afresh, separators aside. It is kept as a function because
        // it runs now and again each time the menu is about to open.
        const auto offer = [this, edit] {
            for (QAction* a : edit->menu()->actions()) {
                if (a->isSeparator())
                    continue;
                const int tag = MenuLayout::tagOf(a);
                a->setEnabled(tag == 204 ? validateMenuItem(a) : focusedFieldCan(tag));
            }
        };
        connect(edit->menu(), &QMenu::aboutToShow, this, offer);
        for (int tag : {201, 202, 203, 205})
            if (QAction* a = item({200}, tag))
                connect(a, &QAction::triggered, this, [this, tag] { editFocusedField(tag); });
        // The signal comes only when the menu is opened, so the items get their first states here.
        offer();
    }
}
