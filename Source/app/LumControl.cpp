#include "LumControl.h"

#include "MenuLayout.h"
#include "core/LumAdmin.h"
#include "core/LumAlert.h"
#include "core/LumVersion.h"
#include "core/MenuPruning.h"
#include "core/ObjUtils.h"
#include "core/TaskDispatch.h"
#include "core/ui/LicenseAgreementPanel.h"
#include "core/ui/LumAbout.h"
#include "core/ui/ObjUtilsQt.h"
#include "core/ui/UnpackTests.h"
#include "core/LumFileList.h"
#include "training/TestFilesList.h"
#include "platform/FileSystem.h"
#include "platform/MacRoman.h"
#include "reading/ui/LumWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStyle>

namespace {

constexpr const char* kLaunchWizard = "LaunchWizardPanelNotification";
constexpr const char* kLaunchStartup = "LaunchStartupPanelNotification";
constexpr const char* kPerformAdminTask = "PerformAdminTaskNotification";
constexpr const char* kPerformMenuTask = "PerformMenuTaskNotification";
constexpr const char* kSelectGame = "SelectGamePanel";

// Folders the program fills itself when they are missing; "Tests", "CustomOptions3" and
// "Library" come with the installed program and their absence means a broken install.
constexpr const char* kCreatedFolders[] = {"eBooks", "ImportExport", "DrillText", "Drills3", "Courses"};

} // namespace

LumControl::LumControl(QObject* parent)
    : QObject(parent)
    , mWindow(new LumWindow)
    , mMenu(mWindow->menuBar())
    , mAboutPanel(new LumAbout)
    , mLicenseAgreementPanel(new LicenseAgreementPanel(mWindow))
{
    mWindow->setWindowTitle(QString::fromStdString(LumVersion::lumVersionString()));
    MenuLayout::build(mMenu);
    connectMenuCommands();
    connect(mWindow, &LumWindow::closeRequested, this, &LumControl::quit);
}

LumControl::~LumControl()
{
    platform::NotificationCenter::instance().removeObserver(this);
    delete mAboutPanel;
    delete mWindow;
}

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
    if (!LumAdmin::createUsersDirectory()) {
        quit();
        return false;
    }
    createStandardFolders();
    mWindow->setMinimumSize(640, 460);
    registerObservers();
    return true;
}

void LumControl::applicationDidFinishLaunching()
{
    if (mQuitRequested)
        return;
    checkForTests();
    if (mQuitRequested)
        return;
    const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                          : QRect(0, 0, 1024, 768);
    mWindow->setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, mWindow->size(), screen));
    mWindow->show();
    mWindow->raise();
    mWindow->activateWindow();
}

void LumControl::applicationWillTerminate()
{
    if (mTerminated)
        return;
    mTerminated = true;
    mAboutPanel->hide();
}

void LumControl::adjustMenus()
{
    speechAvailable();
    pruneMenus(mMenu, LumVersion::lumVersion());
}

void LumControl::pruneMenus(QMenuBar* menuBar, int edition)
{
    MenuLayout::applyRemovals(menuBar, menuRemovalsForEdition(edition));
}

bool LumControl::lockedVolume()
{
    char probe[kPathBufferSize];
    if (!ObjUtils::getExternalDir(probe))
        return true;
    const std::string probePath = ObjUtils::externalPath() + "test.txt";
    platform::fs::removeFile(probePath);
    if (!ObjUtils::createFileAtPath(probePath))
        return true;
    platform::fs::removeFile(probePath);
    return false;
}

void LumControl::checkForTests()
{
    static const char* const kTestSets[] = {
        "# 1 - General", "# 2 - American History", "# 3 - Earth & Space Science",
        "# 4 - Famous People", "# 5 - Fun Facts", "# 6 - SAT-ACT Prep",
    };
    if (needsTestPackages(TestFilesList(kTestSets[0]).count())) {
        UnpackTests unpacker;
        const int sets = LumVersion::lumVersion() == 1 ? 1 : 6;
        for (int i = 0; i < sets; ++i) {
            const std::string set = kTestSets[i];
            if (mQuitRequested)
                return;
            if (unpacker.startUnpacking(set + ".pkt", set))
                runEventLoopUntil([&] { return unpacker.isFinished() || mQuitRequested; });
        }
    }

    LumFileList books;
    books.generateListWithPath(ObjUtils::externalPath() + "eBooks/", std::string(".txt"), false);
    if (mQuitRequested || !needsEBookPackage(books.count()))
        return;
    UnpackEBooks unpacker;
    if (unpacker.startUnpacking("eBooks.pkt"))
        runEventLoopUntil([&] { return unpacker.isFinished() || mQuitRequested; });
}

bool LumControl::speechAvailable()
{
    // Built-in voice option sets ship hidden and take their visible names once speech is
    // known to be there, which it always is here.
    struct Rename { const char* folder; const char* hidden; const char* visible; };
    static const Rename renames[] = {
        {"CustomOptions3", ".fvdo", "# Fluency Voice Drill Options.db"},
        {"CustomOptions3", ".svo", "# Standard Voice Options.db"},
        {"Drills3", ".fwv", "# 4 - Fluency With Voice.db"},
    };
    for (const auto& r : renames) {
        const std::string folder = ObjUtils::externalPath() + r.folder + "/";
        if (platform::fs::exists(folder + r.hidden))
            platform::fs::rename(folder + r.hidden, folder + r.visible);
    }
    return true;
}

void LumControl::createStandardFolders()
{
    for (const char* name : kCreatedFolders)
        ObjUtils::createFolderUsingCFURL(ObjUtils::externalPath(), name, nullptr);
}

bool LumControl::validateMenuItem(const QAction* item) const
{
    if (MenuLayout::tagOf(item) == 204)
        return ObjUtilsQt::validPasteBoardData();
    return true;
}

void LumControl::registerObservers()
{
    auto& center = platform::NotificationCenter::instance();
    center.addObserver(this, kLaunchWizard, [this](const platform::Notification& n) { launchWizardScreen(n); });
    center.addObserver(this, kLaunchStartup, [this](const platform::Notification& n) { launchStartupPanel(n); });
    center.addObserver(this, kPerformAdminTask, [this](const platform::Notification& n) { performAdminTask(n); });
    center.addObserver(this, kPerformMenuTask, [this](const platform::Notification& n) { performMenuTask(n); });
    center.addObserver(this, kSelectGame, [this](const platform::Notification& n) { selectGameTask(n); });
}

void LumControl::launchWizardScreen(const platform::Notification&)
{
    // The home window comes with its own subsystem; until then the reading window stays.
    mWindow->show();
    mWindow->raise();
}

void LumControl::launchStartupPanel(const platform::Notification&)
{
    mWindow->show();
    mWindow->raise();
}

void LumControl::performAdminTask(const platform::Notification& note)
{
    TaskDispatch::instance().dispatch(TaskDispatch::Kind::Admin, static_cast<int>(note.object.intValue()));
}

void LumControl::performMenuTask(const platform::Notification& note)
{
    const int code = static_cast<int>(note.object.intValue());
    if (code >= 100 && code <= 110)
        TaskDispatch::instance().dispatch(TaskDispatch::Kind::Menu, code);
}

void LumControl::selectGameTask(const platform::Notification&)
{
    TaskDispatch::instance().chooseGame();
}

void LumControl::about()
{
    if (mAboutPanel->isVisible())
        return;
    mAboutPanel->initalize();
    const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                          : QRect(0, 0, 1024, 768);
    mAboutPanel->setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, mAboutPanel->size(), screen));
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

void LumControl::tipOfTheDay()
{
    // The tip panel comes with the home window; until then there is no tip to show.
}

void LumControl::startWizard()
{
    platform::NotificationCenter::instance().post(kLaunchWizard, platform::NotificationObject::flag(false));
}

void LumControl::startWizardWithCourseMode()
{
    platform::NotificationCenter::instance().post(kLaunchWizard, platform::NotificationObject::flag(true));
}

void LumControl::quit()
{
    mQuitRequested = true;
    if (QCoreApplication::instance())
        QCoreApplication::quit();
}

void LumControl::connectMenuCommands()
{
    auto on = [this](const std::vector<int>& path, int tag, auto slot) {
        if (QAction* a = MenuLayout::findItem(mMenu, path, tag))
            connect(a, &QAction::triggered, this, slot);
    };
    on({100}, 101, &LumControl::about);
    on({100}, 120, &LumControl::quit);
    on({700}, 701, &LumControl::startWizard);
    on({700}, 705, &LumControl::tipOfTheDay);
    on({800}, 801, &LumControl::showHelp);
    on({800}, 802, &LumControl::onlineHelp);
    on({700}, 702, &LumControl::startWizardWithCourseMode);

    // Activities reached by task code: each item posts the code the home window would.
    struct TaskItem { int menuTag; int itemTag; int code; };
    static const TaskItem menuTasks[] = {
        {500, 501, 100}, {500, 502, 101}, {500, 503, 102}, {500, 504, 103}, {500, 505, 104},
        {500, 506, 105}, {500, 507, 106}, {500, 508, 107}, {500, 509, 108}, {500, 510, 109},
        {500, 512, 111}, {500, 513, 112}, {500, 514, 113}, {500, 515, 114}, {500, 516, 115},
    };
    for (const auto& t : menuTasks) {
        if (QAction* a = MenuLayout::findItem(mMenu, {t.menuTag}, t.itemTag)) {
            const int code = t.code;
            connect(a, &QAction::triggered, this, [code] {
                TaskDispatch::instance().dispatch(TaskDispatch::Kind::Menu, code);
            });
        }
    }
    if (QAction* games = MenuLayout::findItem(mMenu, {500}, 511))
        connect(games, &QAction::triggered, this, [] {
            platform::NotificationCenter::instance().post(kSelectGame);
        });

    // Paste is offered only while the clipboard holds text.
    if (QAction* edit = MenuLayout::findItem(mMenu, 200); edit && edit->menu()) {
        connect(edit->menu(), &QMenu::aboutToShow, this, [this, edit] {
            for (QAction* a : edit->menu()->actions())
                if (!a->isSeparator())
                    a->setEnabled(validateMenuItem(a));
        });
    }
}
