// The whole program, walked in each edition: every menu item left after the edition's pruning,
// every button of the home window's tabs and every row of its Admin tab is chosen once, as the
// administrator, and must open its window, open its page or document, tell something, post
// its notification or change what the program shows or keeps. A silent item, a window that
// does not close, a message standing in for a missing feature, a window larger than the screen
// and a window that comes back away from where it was fail the walk. The visits
// are written to walk-edition-<n>.txt in the temporary folder (TMPDIR, else /tmp).

#include "AccentedDataFolder.h"
#include "ProgramWalker.h"
#include "admin/tasks/AdminTaskList.h"
#include "admin/tasks/AdminTaskTables.h"
#include "admin/ui/results/ViewUserTestResultsPanel.h"
#include "app/LumControl.h"
#include "app/MenuLayout.h"
#include "core/control/Edition.h"
#include "core/control/StartupRules.h"
#include "core/control/TaskDispatch.h"
#include "core/messages/NotificationNames.h"
#include "core/records/MiscRec.h"
#include "core/settings/CurrentPrefs.h"
#include "core/settings/GlobalOptions.h"
#include "core/settings/PrefKeys.h"
#include "core/ui/editors/SpellCheckedTextView.h"
#include "core/ui/logon/LoginPanel.h"
#include "core/ui/logon/LumAbout.h"
#include "core/users/LumAdmin.h"
#include "course/ui/home/SelectCoursePanel.h"
#include "course/ui/home/StartupPanel.h"
#include "course/ui/home/StartupView.h"
#include "course/ui/home/WizardPanel.h"
#include "course/ui/home/WizardView.h"
#include "games/ui/machine/GameBasePanel.h"
#include "games/ui/machine/GameOptionsPanel.h"
#include "games/ui/texts/EditGameTextPanel.h"
#include "games/ui/texts/OpenGameTextPanel.h"
#include "platform/events/NotificationCenter.h"
#include "platform/files/FileSystem.h"
#include "reading/stores/BookMarks.h"
#include "reading/stores/RecentDocuments.h"
#include "reading/ui/frame/LumWindow.h"
#include "reading/ui/options/SelectCustomOptionsPanel.h"
#include "support/GuiSteps.h"
#include "support/TempDir.h"
#include "training/ui/drillrun/DrillSessionInfoPanel.h"
#include "training/ui/editors/CreateEditCompTestPanel.h"
#include "training/ui/editors/CreateEditDrillTextPanel.h"
#include "training/ui/editors/SelectDrillSetPanel.h"
#include "training/ui/pickers/TextPickerPanel.h"
#include "training/ui/results/ViewTestResultsPanel.h"
#include "training/ui/selftest/PreTestSelfTestPanel.h"
#include "training/ui/selftest/TimedReadTestPanel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

constexpr char kSecret[] = "walk-9-lupin";

// One menu item: where it sits and what it is called, found again before it is chosen
// (the recent-documents menu is rebuilt each time it opens).
struct MenuItem {
    std::vector<QMenu*> menus; // from the menu bar's menu down to the item's own menu
    QString title;
    int tag = 0;
    std::string path;
};

void collectItems(QMenu* menu, std::vector<QMenu*> chain, const std::string& path, std::vector<MenuItem>& items)
{
    chain.push_back(menu);
    emit menu->aboutToShow();
    for (QAction* a : menu->actions()) {
        if (a->isSeparator())
            continue;
        const std::string name = path + " > " + a->text().remove(QLatin1Char('&')).toStdString();
        if (a->menu())
            collectItems(a->menu(), chain, name, items);
        else
            items.push_back({chain, a->text(), MenuLayout::tagOf(a), name});
    }
}

// The item as the user finds it: each menu on its way opened, then the item looked up.
QAction* openItem(const MenuItem& item)
{
    for (QMenu* menu : item.menus)
        emit menu->aboutToShow();
    for (QAction* a : item.menus.back()->actions())
        if (a->text() == item.title)
            return a;
    return nullptr;
}

std::string fileDigest(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::to_string(std::hash<std::string> {}(bytes.str()));
}

class ProgramWalk : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        mData.seams().useSourceStringTables();
        mData.seams().setEdition(edition()); // the whole program follows the edition walked
        mData.seams().clock().setAbsoluteTime(700000000.0); // scores are dated
        const auto& root = mData.root();
        for (const char* folder : {"Tests", "CustomOptions3", "Library", "eBooks", "Users"})
            root.mkdir(std::string("Lumivarro/") + folder);
        // Enough built-in content that start-up unpacks no tests or books.
        for (int i = 0; i < 30; ++i) {
            const std::string name = "Lumivarro/Tests/# 1 - General/Story " + std::to_string(i);
            root.write(name + ".sty", "A story to read.");
            root.write(name + ".tst", "A quiz.");
        }
        std::string catalogue;
        for (int i = 0; i < 101; ++i) {
            root.write("Lumivarro/eBooks/Book " + std::to_string(i) + ".txt", "A book.");
            catalogue += "Book " + std::to_string(i) + "|Walks\n";
        }
        root.write("Lumivarro/eBooks/ebooks.txt", catalogue);
        root.write("Lumivarro/Lumivarro.app/Contents/Resources/example.txt", "An example text to read.\n");
        root.write("Lumivarro/Lumivarro Quarn Help.pdf", "%PDF-1.4\n%%EOF\n");
        for (int game = 1; game <= 5; ++game) {
            const std::string package = "Game" + std::to_string(game) + ".pkt";
            platform::fs::copyFileData(LUM_PACKAGE_DIR "/" + package, mData.resources() + package);
        }
        platform::fs::copyFileData(LUM_PACKAGE_DIR "/Courses.pkt", mData.resources() + "Courses.pkt");
        // The built-in drill texts, option sets and drill sets, as staging lays them out.
        for (const char* folder : {"CustomOptions3", "DrillText", "Drills3"})
            fs::copy(fs::path(LUM_TRAINING_CONTENT_DIR) / folder, fs::path(mData.dataFolder()) / folder,
                fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        platform::fs::createFile(mData.resources() + kLicenseMarker);
        GlobalOptions::instance().loadOptionsPlist();
    }
    void TearDown() override
    {
        if (mControl)
            platform::NotificationCenter::instance().removeObserver(mControl.get());
        mControl.reset();
        LumAdmin::instance().logoff();
    }

    int edition() const { return GetParam(); }
    std::string userName() const { return Edition::hasLogon(edition()) ? "Admin" : "LumUser"; }

    // What the program shows and keeps: stored files, the reading window's text, title and
    // parts, the menus' marks, the windows on the screen, the clipboard and whether it quits.
    std::string fingerprint() const
    {
        std::string print;
        for (const auto& entry : fs::recursive_directory_iterator(mData.dataFolder())) {
            if (!entry.is_regular_file())
                continue;
            const std::string path = entry.path().string();
            print += path + ":" + std::to_string(entry.file_size());
            if (entry.file_size() < 65536 && path.find("/eBooks/") == std::string::npos)
                print += ":" + fileDigest(entry.path());
            print += "\n";
        }
        if (!mControl)
            return print;
        LumWindow* window = mControl->window();
        print += window->bufferAndSize() + "\n" + window->windowTitle().toStdString() + "\n";
        for (QWidget* part : window->findChildren<QWidget*>())
            print += part->isVisible() ? "1" : "0";
        for (QAction* a : mControl->menu()->findChildren<QAction*>())
            print += a->isChecked() ? "1" : "0";
        print += "\n";
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !qobject_cast<QMenu*>(w))
                print += std::string(w->metaObject()->className()) + ";";
        print += QGuiApplication::clipboard()->text().toStdString();
        if (auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            print += "|" + field->text().toStdString() + "|" + field->selectedText().toStdString();
        print += mControl->quitRequested() ? "|quit" : "|running";
        return print;
    }

    void makeWalker()
    {
        mWalker = std::make_unique<lumtest::ProgramWalker>(mAlerts, [this] { return fingerprint(); });
        mWalker->answer("LoginPanel", [](QWidget* w) {
            auto* panel = static_cast<LoginPanel*>(w);
            panel->userNameText()->setText(QStringLiteral("Admin"));
            panel->passwordText()->setText(QString::fromLatin1(kSecret));
            QTest::mouseClick(panel->startButton(), Qt::LeftButton);
        });
        mWalker->answer(
            "StartupPanel", [](QWidget* w) { static_cast<StartupPanel*>(w)->startupView()->modeButton(3)->click(); });
        mWalker->answer("WizardPanel", [](QWidget* w) { static_cast<WizardPanel*>(w)->enterButton()->click(); });
    }

    // A controller started as the program starts, with the administrator logged on; the
    // modal screens of the start are answered by the walker.
    void startProgram()
    {
        if (mControl)
            platform::NotificationCenter::instance().removeObserver(mControl.get());
        mControl.reset();
        LumAdmin::instance().logoff();
        mControl = std::make_unique<LumControl>();
        ASSERT_TRUE(mControl->awakeFromNib());
        if (Edition::hasLogon(edition()) && !LumAdmin::doesPasswordExistForUser("Admin")) {
            // The administrator and a user besides, for the dialogs that list users.
            for (const auto& [name, password] : {std::pair {"Admin", kSecret}, std::pair {"Ann", "ann-pass"}}) {
                ASSERT_TRUE(LumAdmin::instance().setTheUser(name));
                ASSERT_TRUE(LumAdmin::savePassword(password, name));
                LumAdmin::instance().logoff();
            }
            LumAdmin::instance().setCurrentUserName({});
        }
        mControl->applicationDidFinishLaunching();
        ASSERT_FALSE(mControl->quitRequested());
        ASSERT_EQ(LumAdmin::instance().userName(), userName());
        ASSERT_TRUE(mControl->window()->isVisible());
        // A base reading speed, so that the drill programs open their own dialogs.
        if (LumAdmin::instance().getCurrentBRS() == 0) {
            ASSERT_TRUE(LumAdmin::instance().logSelfScorePercent(90, 300, "# 1 - General", "Story 0"));
        }
        wrapAdminTasks();
    }

    // Every administrator task the controller registered also notes its code, so the walk
    // knows which task each menu item and Admin row ran.
    void wrapAdminTasks()
    {
        auto& dispatch = TaskDispatch::instance();
        for (int code = 1000; code < 1500; ++code) {
            TaskDispatch::Handler handler = dispatch.handlerOf(TaskDispatch::Kind::Admin, code);
            if (!handler)
                continue;
            dispatch.registerHandler(TaskDispatch::Kind::Admin, code, [this, code, handler] {
                mTaskCodes.push_back(code);
                handler();
            });
        }
    }

    // Gets the item ready the way a user would before choosing it.
    void prepare(int tag)
    {
        LumWindow* window = mControl->window();
        QLineEdit* field = window->searchWordField();
        switch (tag) {
        case 113: // Close closes the window in front: the About window here
            mControl->about();
            QApplication::setActiveWindow(mControl->aboutPanel()); // as the window manager would
            break;
        case 107: { // the site lets stories into the reading window, so the chooser comes up
            MiscRec misc;
            GlobalOptions::instance().getMiscValues(misc);
            misc.lockoutCompStories = 0;
            GlobalOptions::instance().saveMiscValues(misc);
            break;
        }
        case 110: // the bookmark items have a bookmark to offer
        case 111: {
            BookMarks marks = BookMarks::forCurrentUser();
            if (marks.all().empty()) {
                ASSERT_EQ(marks.add("Walk", mData.resources() + "example.txt", 3), BookMarks::AddResult::Added);
            }
            break;
        }
        case 1040: // Clear Menu has a document to clear
            ASSERT_TRUE(RecentDocuments::instance().noteNewRecentDocument(mData.resources() + "example.txt"));
            break;
        case 306: // the Show items after their Hide, so that each has something to do
        case 308:
            if (QAction* hide = MenuLayout::findItem(mControl->menu(), {300}, tag + 1))
                hide->trigger();
            break;
        case 201:
        case 202:
        case 203:
        case 205:
            window->activateWindow();
            QApplication::setActiveWindow(window);
            field->setFocus();
            field->clear();
            QTest::keyClicks(field, QStringLiteral("walk"));
            QGuiApplication::clipboard()->clear();
            if (tag == 202 || tag == 203)
                field->selectAll();
            else
                field->deselect();
            break;
        case 204:
            QGuiApplication::clipboard()->setText(QStringLiteral("Text from the clipboard for the walk."));
            break;
        default:
            break;
        }
    }

    void chooseMenuItem(const MenuItem& item)
    {
        prepare(item.tag);
        QAction* action = openItem(item);
        ASSERT_NE(action, nullptr) << item.path;
        if (!action->isEnabled()) {
            mWalker->recordDisabled("Menu" + item.path);
            return;
        }
        const std::size_t codes = mTaskCodes.size();
        mWalker->visit("Menu" + item.path, [action] { action->trigger(); });
        if (item.path.rfind(" > Admin > ", 0) == 0 || item.path.rfind(" > Admin", 0) == 0)
            mMenuTaskCodes.insert(mTaskCodes.begin() + static_cast<std::ptrdiff_t>(codes), mTaskCodes.end());
    }

    // Runs the steps inside one run of the home window, which is left with Enter afterwards
    // unless a step left it.
    lumtest::WalkVisit insideHomeWindow(const std::string& item, std::function<void(WizardPanel*)> steps)
    {
        WizardPanel* home = mControl->wizardPanel();
        // The Home menu's item, or in the edition without it the reading window's home button.
        QAction* homeItem = MenuLayout::findItem(mControl->menu(), {700}, 701);
        const auto openHome = [homeItem] {
            if (homeItem)
                homeItem->trigger();
            else
                platform::NotificationCenter::instance().post(NotificationNames::kLaunchWizardPanelNotification);
        };
        return mWalker->visit(item, [&] {
            // The walker leaves this run of the home window to the steps.
            mWalker->setHost(home);
            lumtest::whenShown(home, [this, home, steps] {
                steps(home);
                mWalker->setHost(nullptr);
                if (home->isRunning() && home->isVisible())
                    home->enterButton()->click();
            });
            openHome();
        });
    }

    void walkHomeWindow(bool leavingQuits)
    {
        std::vector<QAbstractButton*> exits;
        insideHomeWindow("Home window", [&](WizardPanel* home) {
            WizardView* tabs = home->tabView();
            exits = {home->enterButton(), home->startupButton()};
            for (int t = 0; t < 4; ++t)
                exits.push_back(home->quitButton(t));
            for (int t = 0; t < tabs->count(); ++t) {
                tabs->setCurrentIndex(t);
                const std::string tab = tabs->tabText(t).remove(QLatin1Char('&')).toStdString();
                ASSERT_EQ(tabs->currentIndex(), t) << tab;
                QWidget* page = tabs->page(t);
                for (QAbstractButton* b : page->findChildren<QAbstractButton*>()) {
                    if (!qobject_cast<QPushButton*>(b) || !b->isVisible() || b == home->performButton()
                        || std::count(exits.begin(), exits.end(), b))
                        continue;
                    const std::string name = "Home > " + tab + " > " + b->text().remove(QLatin1Char('&')).toStdString();
                    if (!b->isEnabled()) {
                        mWalker->recordDisabled(name);
                        continue;
                    }
                    mWalker->visit(name, [b] { b->click(); });
                }
                if (page->isAncestorOf(home->adminTable()))
                    walkAdminRows(home, tab);
            }
            for (QAbstractButton* b : home->findChildren<QAbstractButton*>()) {
                bool onPage = false;
                for (int t = 0; t < tabs->count(); ++t)
                    onPage = onPage || tabs->page(t)->isAncestorOf(b);
                if (onPage || !b->isVisible() || std::count(exits.begin(), exits.end(), b))
                    continue;
                if (!qobject_cast<QPushButton*>(b) && !qobject_cast<QCheckBox*>(b))
                    continue;
                const std::string name = "Home > " + b->text().remove(QLatin1Char('&')).toStdString();
                mWalker->visit(name, [b] { b->click(); });
                if (qobject_cast<QCheckBox*>(b))
                    b->click(); // put the choice back
            }
        });
        // The ways out, each from a run of its own, judged by what follows the run: Enter
        // brings the reading window back, the start-up screen button the start-up screen,
        // a leave button the logon dialog, or in the single-user edition the end of the
        // program, which then starts again for what is left.
        struct Exit {
            std::string name;
            int tab;
            std::function<QAbstractButton*(WizardPanel*)> button;
        };
        const std::vector<Exit> ways = {
            {"Reading Mode > Enter", 2, [](WizardPanel* h) { return h->enterButton(); }},
            {"Start-Up Screen", 0, [](WizardPanel* h) { return h->startupButton(); }},
            {"Course Mode > leave", 0, [](WizardPanel* h) { return h->quitButton(0); }},
            {"Menu Mode > leave", 1, [](WizardPanel* h) { return h->quitButton(1); }},
            {"Reading Mode > leave", 2, [](WizardPanel* h) { return h->quitButton(2); }},
            {"Admin > leave", 3, [](WizardPanel* h) { return h->quitButton(3); }},
        };
        for (const Exit& exit : ways) {
            const lumtest::WalkVisit v = insideHomeWindow("Home > " + exit.name, [&exit](WizardPanel* home) {
                home->tabView()->setCurrentIndex(exit.tab);
                exit.button(home)->click();
            });
            const auto opened = [&v](const char* window) {
                return std::any_of(v.windows.begin(), v.windows.end(),
                    [window](const std::string& w) { return w.rfind(window, 0) == 0; });
            };
            if (exit.name == "Reading Mode > Enter") {
                EXPECT_TRUE(mControl->window()->isVisible()) << exit.name;
                EXPECT_FALSE(mControl->wizardPanel()->isVisible()) << exit.name;
            } else if (exit.name == "Start-Up Screen") {
                EXPECT_TRUE(opened("StartupPanel")) << v.summary();
            } else if (leavingQuits) {
                EXPECT_TRUE(mControl->quitRequested()) << exit.name;
                startProgram();
            } else {
                EXPECT_TRUE(opened("LoginPanel")) << v.summary();
            }
        }
    }

    void walkAdminRows(WizardPanel* home, const std::string& tab)
    {
        QTableWidget* table = home->adminTable();
        for (int row = 0; row < table->rowCount(); ++row) {
            const std::string title = table->item(row, 0)->text().trimmed().toStdString();
            table->selectRow(row);
            if (home->presenter().isAdminHeading(row))
                continue;
            const std::size_t codes = mTaskCodes.size();
            mWalker->visit("Home > " + tab + " > " + title, [home] { home->performButton()->click(); });
            mRowTaskCodes.insert(mTaskCodes.begin() + static_cast<std::ptrdiff_t>(codes), mTaskCodes.end());
        }
    }

    // Chooses every menu item, the home window's buttons and Admin rows, and Quit last, and
    // checks what each did; the log goes to walk-<name>-<edition>.txt in the temporary folder, of
    // the run's own (the walks on the X display and offscreen run at once, each with its TMPDIR).
    void walkEverything(const std::string& name, std::chrono::steady_clock::time_point started)
    {

        std::vector<MenuItem> items;
        for (QAction* top : mControl->menu()->actions())
            if (top->menu())
                collectItems(top->menu(), {}, " > " + top->text().remove(QLatin1Char('&')).toStdString(), items);
        std::vector<MenuItem> terminal;
        for (const MenuItem& item : items) {
            if (item.path == " > File > Quit") { // Quit ends the run: chosen last
                terminal.push_back(item);
                continue;
            }
            chooseMenuItem(item);
            ASSERT_FALSE(HasFatalFailure());
            ASSERT_FALSE(mControl->quitRequested()) << item.path;
        }

        walkHomeWindow(!Edition::hasLogon(edition()));
        ASSERT_FALSE(HasFatalFailure());

        // Quit last, from the menus of the controller running now (leaving the home window may
        // have started the program again).
        ASSERT_EQ(terminal.size(), 1u);
        QAction* quit = MenuLayout::findItem(mControl->menu(), {100}, 120);
        ASSERT_NE(quit, nullptr);
        mWalker->visit("Menu" + terminal.front().path, [quit] { quit->trigger(); });
        EXPECT_TRUE(mControl->quitRequested());

        // Every item did something, and nothing stood in for a missing feature.
        const char* temporary = std::getenv("TMPDIR");
        const std::string folder = temporary && *temporary ? temporary : "/tmp";
        std::ofstream log(folder + "/walk-" + name + "-" + std::to_string(edition()) + ".txt");
        int visited = 0;
        for (const lumtest::WalkVisit& v : mWalker->visits()) {
            log << v.summary() << "\n";
            if (v.item == "Home window") // the run that holds the visits of the buttons
                continue;
            ++visited;
            EXPECT_TRUE(v.faults.empty()) << v.summary();
            EXPECT_FALSE(v.disabled) << v.summary();
            EXPECT_TRUE(v.didWork()) << v.summary();
        }

        // The drill commands of the Training menu each open their own chooser; the general one
        // has no task code, so the menu is its only way in.
        const std::pair<std::string, std::string> drillItems[] = {
            {"Menu > Training > Warm-up Drill...", "SelectWarmupDrillPanel"},
            {"Menu > Training > Drills...", "SelectDrillPanel \"Drills\""},
        };
        for (const auto& [path, window] : drillItems) {
            const auto& visits = mWalker->visits();
            const auto v = std::find_if(visits.begin(), visits.end(), [&](const auto& w) { return w.item == path; });
            ASSERT_NE(v, visits.end()) << path;
            ASSERT_FALSE(v->windows.empty()) << v->summary();
            EXPECT_EQ(v->windows.front().rfind(window, 0), 0u) << v->summary();
        }

        // Every window fitted the screen, and each came back where it was.
        std::string placement;
        for (const std::string& fault : mWalker->placementFaults())
            placement += fault + "\n";
        EXPECT_EQ(placement, "");

        // The administrator menu left by the edition's pruning reaches the tasks of its task list.
        std::set<int> listed;
        const AdminTaskList& list = AdminTaskTables::listForEdition(edition());
        for (int row = 0; row < list.count; ++row)
            if (!list.entries[static_cast<std::size_t>(row)].isHeader)
                listed.insert(list.entries[static_cast<std::size_t>(row)].taskCode);
        EXPECT_EQ(mRowTaskCodes, listed);
        if (edition() != 1) {
            EXPECT_EQ(mMenuTaskCodes, listed);
        } else {
            // The single-user edition's pruning takes every set menu down to Remove and Import,
            // while its task list keeps every custom-option command and no drill-text command:
            // the menus lack creating, duplicating and exporting custom option sets and keep
            // removing and importing drill text sets.
            std::set<int> menu = mMenuTaskCodes;
            EXPECT_EQ(menu.erase(1462) + menu.erase(1463), 2u);
            menu.insert({1451, 1452, 1455});
            EXPECT_EQ(menu, listed);
        }

        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        log << visited << " items in " << seconds << " s\n";
        std::cout << name << " walk, edition " << edition() << ": " << visited << " items walked in " << seconds
                  << " s\n";
    }

    // The menu item at the path (" > File > Open..."), found as the walk finds it; none in an
    // edition without it.
    QAction* menuAction(const std::string& path)
    {
        std::vector<MenuItem> items;
        for (QAction* top : mControl->menu()->actions())
            if (top->menu())
                collectItems(top->menu(), {}, " > " + top->text().remove(QLatin1Char('&')).toStdString(), items);
        for (const MenuItem& item : items)
            if (item.path == path)
                return openItem(item);
        return nullptr;
    }

    // An item whose first window is left to the steps, once, which choose in it and press on:
    // one window further than Cancel. The walker reads and closes what they open, and the
    // first window is closed after them.
    lumtest::WalkVisit visitThrough(const std::string& item, const std::string& firstWindow,
        const std::function<void()>& open, std::function<void(QWidget*)> steps)
    {
        auto answered = std::make_shared<bool>(false);
        mWalker->answer(firstWindow, [this, steps, answered](QWidget* first) {
            const auto close = [first] {
                if (auto* dialog = qobject_cast<QDialog*>(first))
                    dialog->reject();
                else
                    first->close();
            };
            if (*answered) { // shown again when the steps are done: Cancel, as the walk would
                close();
                return;
            }
            *answered = true;
            mWalker->setHost(first);
            // After the walker's look, so that the windows the steps open come to it.
            QTimer::singleShot(0, first, [this, first, steps, close] {
                steps(first);
                mWalker->setHost(nullptr);
                if (first->isVisible())
                    close();
            });
        });
        lumtest::WalkVisit v = mWalker->visit(item, open);
        mWalker->answer(firstWindow, nullptr);
        EXPECT_TRUE(*answered) << v.summary();
        return v;
    }

    // The windows that only a choice in another window opens, over the accented data folder:
    // each must come up, and with the names as typed (the walker's reading of every window
    // finds no replacement character).
    void walkOneWindowFurther()
    {
        namespace accented = lumtest::accented;
        const auto typed = [](const char* utf8) { return QString::fromUtf8(utf8); };
        const auto selectRow = [](QListWidget* list, const QString& text) {
            const auto found = list->findItems(text, Qt::MatchExactly);
            if (!found.isEmpty())
                list->setCurrentItem(found.front());
            return !found.isEmpty();
        };
        const auto chooseIn = [](QComboBox* menu, const QString& text) {
            const int at = menu->findText(text);
            if (at < 0)
                return false;
            menu->setCurrentIndex(at);
            emit menu->activated(at);
            return true;
        };
        struct Further {
            std::string item; // the menu item, or a name of its own for a reading window action
            std::string firstWindow; // left to the steps; empty for an action without one
            std::function<void(QWidget*)> steps;
            std::vector<std::string> reached; // window classes that must come up
        };
        std::vector<Further> further = {
            {" > Training > Self-Paced Comprehension Test...", "PreTestSelfTestPanel",
                [&](QWidget* w) {
                    auto* panel = static_cast<PreTestSelfTestPanel*>(w);
                    ASSERT_TRUE(chooseIn(panel->setMenu(), typed(accented::kTestSet)));
                    const auto stories = panel->storyList()->findItems(typed(accented::kStory), Qt::MatchExactly);
                    ASSERT_FALSE(stories.isEmpty());
                    panel->storyList()->selectRow(stories.front()->row());
                    panel->beginButton()->click();
                },
                {"TimedReadTestPanel", "TimedQuizPanel"}},
            {" > Training > Drills...", "SelectDrillPanel",
                [&](QWidget* w) {
                    ASSERT_TRUE(chooseIn(
                        w->findChild<QComboBox*>(QStringLiteral("mDrillSetMenu")), typed(accented::kDrillSet)));
                    ASSERT_TRUE(selectRow(
                        w->findChild<QListWidget*>(QStringLiteral("mDrillTextList")), typed(accented::kDrill)));
                    w->findChild<QPushButton*>(QStringLiteral("BeginButton"))->click();
                },
                {"DrillSessionInfoPanel", "DrillSessionInfoDetailPanel"}},
            {" > Training > View Test Results...", "ViewTestResultsPanel",
                [](QWidget* w) { static_cast<ViewTestResultsPanel*>(w)->viewGraphButton()->click(); },
                {"TestResultsGraphPanel"}},
            {" > Admin > Users > View User Comprehension Test Results...", "ViewUserTestResultsPanel",
                [&](QWidget* w) {
                    // The user's results, then the class's report and its graphs.
                    auto* panel = static_cast<ViewUserTestResultsPanel*>(w);
                    ASSERT_TRUE(selectRow(panel->userListTableView(), typed(accented::kUser)));
                    panel->viewButton()->click();
                    ASSERT_TRUE(selectRow(panel->classesListTableView(), typed(accented::kClass)));
                    for (int type : {1, 3}) {
                        panel->viewTypeRadio(type)->click();
                        panel->viewButton()->click();
                    }
                },
                {"ViewTestResultsPanel", "ViewTestResultsOnlyPanel", "TestResultsGraphPanel"}},
            {" > Admin > Site and Content > Drill Editor...", "SelectDrillSetPanel",
                [&](QWidget* w) {
                    auto* panel = static_cast<SelectDrillSetPanel*>(w);
                    ASSERT_TRUE(selectRow(panel->drillSetTableView(), typed(accented::kDrillSet)));
                    panel->okButton()->click();
                },
                {"DrillEditorPanel"}},
            {" > Presets > Custom Options...", "SelectCustomOptionsPanel",
                [&](QWidget* w) {
                    auto* panel = static_cast<SelectCustomOptionsPanel*>(w);
                    ASSERT_TRUE(chooseIn(panel->optionsSetMenu(), typed(accented::kOptionSet)));
                    mWalker->look(panel);
                    EXPECT_FALSE(panel->optionsView()->findItems(typed(accented::kOption), Qt::MatchExactly).isEmpty());
                },
                {}},
            {" > Admin > Site and Content > Comprehension Test Editor...", "CreateEditCompTestPanel",
                [&](QWidget* w) {
                    auto* editor = static_cast<CreateEditCompTestPanel*>(w);
                    editor->button(QStringLiteral("OpenButton"))->click();
                    mWalker->look(editor);
                    EXPECT_TRUE(editor->textView()->toPlainText().startsWith(
                        typed(accented::kStoryText).section(QLatin1Char('\n'), 0, 0)))
                        << editor->textView()->toPlainText().toStdString();
                    EXPECT_EQ(editor->questionText()->text(), typed(accented::kQuestion));
                },
                {"LoadCompTestStory"}},
            {" > Admin > Site and Content > Drill Text Editor...", "CreateEditDrillTextPanel",
                [&](QWidget* w) {
                    auto* editor = static_cast<CreateEditDrillTextPanel*>(w);
                    editor->button(QStringLiteral("OpenButton"))->click();
                    mWalker->look(editor);
                    EXPECT_TRUE(editor->textView()->toPlainText().startsWith(
                        typed(accented::kDrillTextWords).section(QLatin1Char('\n'), 0, 0)))
                        << editor->textView()->toPlainText().toStdString();
                },
                {"LoadDrillTextPanel"}},
            {"Reading window > Go To Bookmark", "", nullptr, {"GotoBookMarkPanel"}},
            {"Reading window > Set Bookmark", "", nullptr, {"BookMarkNamePanel"}},
        };
        // Each game with the accented game text chosen in its options, and that text opened
        // in the game's text editor.
        const std::pair<int, const char*> games[] = {{1, "Eye-Span"}, {2, "Eye-Span Comprehension"},
            {3, "Tachistoscope Flash and Recall"}, {4, "Flash Card"}, {5, "Search/Scan"}};
        for (const auto& [game, title] : games) {
            further.push_back({std::string(" > Training > ") + title, "GameBasePanel",
                [this, &typed](QWidget* w) {
                    auto* panel = static_cast<GameBasePanel*>(w);
                    panel->optionsButton()->click();
                    mWalker->look(panel);
                    EXPECT_TRUE(panel->windowTitle().contains(typed(accented::kGameText)))
                        << panel->windowTitle().toStdString();
                },
                {"GameOptionsPanel"}});
            further.push_back(
                {std::string(" > Admin > Game Texts > Game Text Editor > ") + title + "...", "EditGameTextPanel",
                    [this, &typed, game = game](QWidget* w) {
                        auto* editor = static_cast<EditGameTextPanel*>(w);
                        editor->button(QStringLiteral("OpenButton"))->click();
                        mWalker->look(editor);
                        const std::string shown = editor->textView()->toPlainText().toStdString();
                        const std::string text = accented::gameText(game);
                        EXPECT_NE(shown.find(text.substr(0, text.find('\n'))), std::string::npos) << shown;
                    },
                    {"OpenGameTextPanel"}});
        }
        mWalker->answer("GameOptionsPanel", [&typed](QWidget* w) {
            auto* options = static_cast<GameOptionsPanel*>(w);
            const int at = options->textListMenu()->findText(typed(accented::kGameText));
            EXPECT_GE(at, 0);
            if (at >= 0) {
                options->textListMenu()->setCurrentIndex(at);
                emit options->textListMenu()->activated(at);
            }
            QTimer::singleShot(0, options, [options] { options->okButton()->click(); });
        });
        // The editors' pickers open the accented story and drill text.
        const auto pick = [&typed](const char* set, const char* text) {
            return [&typed, set, text](QWidget* w) {
                auto* picker = static_cast<TextPickerPanel*>(w);
                picker->setMenu()->setCurrentIndex(picker->setMenu()->findText(typed(set)));
                const auto found = picker->itemList()->findItems(typed(text), Qt::MatchExactly);
                EXPECT_FALSE(found.isEmpty()) << text;
                if (!found.isEmpty())
                    picker->itemList()->setCurrentItem(found.front());
                QTimer::singleShot(0, picker, [picker] { picker->okButton()->click(); });
            };
        };
        mWalker->answer("LoadCompTestStory", pick(accented::kTestSet, accented::kStory));
        mWalker->answer("LoadDrillTextPanel", pick(accented::kDrillTextSet, accented::kDrillText));
        mWalker->answer("OpenGameTextPanel", [&typed](QWidget* w) {
            auto* open = static_cast<OpenGameTextPanel*>(w);
            const auto found = open->gameTextList()->findItems(typed(accented::kGameText), Qt::MatchExactly);
            EXPECT_FALSE(found.isEmpty());
            if (!found.isEmpty())
                open->gameTextList()->setCurrentItem(found.front());
            QTimer::singleShot(0, open, [open] { open->okButton()->click(); });
        });

        // Past the reading of the story to its quiz, and from a drill session's dialog to
        // its details; each closed the walker's way after.
        mWalker->answer("TimedReadTestPanel", [](QWidget* w) {
            QTimer::singleShot(0, w, [w] { static_cast<TimedReadTestPanel*>(w)->doneButton()->click(); });
        });
        mWalker->answer("DrillSessionInfoPanel", [this](QWidget* w) {
            mWalker->setHost(w);
            QTimer::singleShot(0, w, [this, w] {
                auto* info = static_cast<DrillSessionInfoPanel*>(w);
                info->SessionDetailsButton();
                mWalker->setHost(nullptr);
                info->AbortDrillButton();
            });
        });
        // The accented document in the reading window with two bookmarks, so that Go To
        // Bookmark asks which.
        const std::string document = mData.dataFolder() + "ImportExport/" + accented::kDocument;
        {
            BookMarks marks = BookMarks::forCurrentUser();
            ASSERT_EQ(marks.add("Otra se\xC3\xB1"
                                "al \xE2\x80\x94 \xC3\xBC",
                          document, 9),
                BookMarks::AddResult::Added);
        }
        auto& center = platform::NotificationCenter::instance();
        for (const Further& f : further) {
            lumtest::WalkVisit v;
            if (f.firstWindow.empty()) {
                ASSERT_TRUE(mControl->applicationOpenFile(document));
                const char* name = f.item == "Reading window > Go To Bookmark"
                    ? NotificationNames::kGotoBookMarkNotification
                    : NotificationNames::kSetBookMarkNotification;
                v = mWalker->visit(f.item, [&center, name] { center.post(name); });
            } else {
                QAction* action = menuAction(f.item);
                if (!action) // not in this edition
                    continue;
                v = visitThrough(
                    "Menu" + f.item, f.firstWindow, [action] { action->trigger(); }, f.steps);
            }
            ASSERT_FALSE(HasFatalFailure()) << v.summary();
            EXPECT_TRUE(v.faults.empty()) << v.summary();
            for (const std::string& window : f.reached)
                EXPECT_TRUE(std::any_of(v.windows.begin(), v.windows.end(),
                    [&window](const std::string& w) { return w.rfind(window, 0) == 0; }))
                    << window << " in " << v.summary();
        }
        // The accented course chosen in the home window: the chooser lists its set and name as
        // typed, and the course tab then shows the course and its activities.
        mWalker->answer("SelectCoursePanel", [&](QWidget* w) {
            auto* chooser = static_cast<SelectCoursePanel*>(w);
            EXPECT_TRUE(chooseIn(chooser->themeMenu(), typed(accented::kCourseTheme)));
            EXPECT_TRUE(chooseIn(chooser->setMenu(), typed(accented::kCourseSet)));
            EXPECT_TRUE(chooseIn(chooser->courseMenu(), typed(accented::kCourse)));
            mWalker->look(chooser);
            QTimer::singleShot(0, chooser, [chooser] { chooser->okButton()->click(); });
        });
        const lumtest::WalkVisit course = insideHomeWindow(
            "Home > Course Mode > Change Course... > the accented course", [this](WizardPanel* home) {
                home->tabView()->setCurrentIndex(0);
                home->changeCourseButtonWidget()->click();
                mWalker->look(home);
            });
        EXPECT_TRUE(course.faults.empty()) << course.summary();
        EXPECT_TRUE(std::any_of(course.windows.begin(), course.windows.end(), [](const std::string& w) {
            return w.rfind("SelectCoursePanel", 0) == 0;
        })) << course.summary();
        for (const char* window : {"TimedReadTestPanel", "DrillSessionInfoPanel", "GameOptionsPanel",
                 "OpenGameTextPanel", "LoadCompTestStory", "LoadDrillTextPanel", "SelectCoursePanel"})
            mWalker->answer(window, nullptr);
    }

    lumtest::TempDataFolder mData;
    platform::RecordingAlertPresenter& mAlerts = mData.seams().alerts();
    std::unique_ptr<lumtest::ProgramWalker> mWalker;
    std::unique_ptr<LumControl> mControl;
    std::vector<int> mTaskCodes;
    std::set<int> mMenuTaskCodes;
    std::set<int> mRowTaskCodes;
};

} // namespace

TEST_P(ProgramWalk, EveryItemOpensItsWindowOrDoesItsWork)
{
    const auto started = std::chrono::steady_clock::now();
    makeWalker();
    startProgram();
    ASSERT_FALSE(HasFatalFailure());
    walkEverything("edition", started);
}

INSTANTIATE_TEST_SUITE_P(Editions, ProgramWalk, ::testing::Values(1, 2, 3, 4),
    [](const ::testing::TestParamInfo<int>& info) { return "Edition" + std::to_string(info.param); });

namespace {

// The same walk over a data folder whose every name and text a user made holds letters
// beyond ASCII: no window shows a replacement character, and the names come up as typed.
class AccentedProgramWalk : public ProgramWalk { };

} // namespace

TEST_P(AccentedProgramWalk, EveryWindowShowsTheNamesAsTyped)
{
    const auto started = std::chrono::steady_clock::now();
    makeWalker();
    startProgram();
    ASSERT_FALSE(HasFatalFailure());
    lumtest::accented::makeContent(mData);
    ASSERT_FALSE(HasFatalFailure());
    startProgram(); // what is read at the start is read again
    ASSERT_FALSE(HasFatalFailure());
    walkEverything("accented", started);
    ASSERT_FALSE(HasFatalFailure());
    startProgram(); // Quit ended the walk
    ASSERT_FALSE(HasFatalFailure());
    walkOneWindowFurther();
    ASSERT_FALSE(HasFatalFailure());

    // Besides the names listed at once, those that a choice brings up: the quiz's question
    // and choices, the drill of the chosen drill set, the option its session runs with, and
    // the course chosen in the home window with its set and first activity.
    namespace accented = lumtest::accented;
    std::vector<std::string> names = accented::shownNames();
    names.insert(names.end(),
        {accented::kQuestion, accented::kRightChoice, accented::kWrongChoice, accented::kDrill, accented::kOption,
            accented::kCourseSet, accented::kCourse, accented::kTipsTitle});
    std::string missing;
    for (const std::string& name : names) {
        // The single-user edition lists no users and no classes.
        if (!Edition::hasLogon(edition()) && (name == lumtest::accented::kUser || name == lumtest::accented::kClass))
            continue;
        const auto& texts = mWalker->textsRead();
        if (std::none_of(
                texts.begin(), texts.end(), [&](const std::string& t) { return t.find(name) != std::string::npos; }))
            missing += name + "\n";
    }
    EXPECT_EQ(missing, "");
}

INSTANTIATE_TEST_SUITE_P(Editions, AccentedProgramWalk, ::testing::Values(1, 2, 3, 4),
    [](const ::testing::TestParamInfo<int>& info) { return "Edition" + std::to_string(info.param); });
