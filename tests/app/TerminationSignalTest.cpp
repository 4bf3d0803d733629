// The program's own set-up for its end (ShutDownHooks, as main() has it) inside the application's
// loop, and a real SIGTERM sent to the process once an activity's window is up: a test being
// read or answered, a drill running, a drill program's and a game's windows, the game chooser,
// the preferences window, a modal dialog and a sheet over it. Each time the loop returns within a
// few seconds with every modal loop left, shut-down has run (the user's lock file is gone), no
// temporary file is left in the data folder, and the prefs, options and score file read back
// whole.
#include "AccentedDataFolder.h"

#include "app/LumControl.h"
#include "app/MenuLayout.h"
#include "app/OptionsMenuCommands.h"
#include "app/ShutDownHooks.h"
#include "core/files/DataFolder.h"
#include "core/messages/NotificationNames.h"
#include "core/settings/CurrentOptions.h"
#include "core/settings/CurrentPrefs.h"
#include "core/users/LumAdmin.h"
#include "core/users/ScoresList.h"
#include "platform/events/NotificationCenter.h"
#include "platform/files/FileSystem.h"
#include "reading/ui/options/SetFontAndColorsPanel.h"
#include "support/GuiSteps.h"
#include "training/ui/selftest/PreTestSelfTestPanel.h"
#include "training/ui/selftest/TimedReadTestPanel.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace accented = lumtest::accented;
namespace fs = platform::fs;

/// What to do once a window of the class is the one in front: go on towards the state, or
/// nothing more, for the last one, before the signal is sent.
struct Step {
    const char* windowClass;
    std::function<void(QWidget*)> act;
};

struct State {
    const char* name;
    std::function<void(LumControl&)> start;
    std::vector<Step> steps;
};

void click(QWidget* window, const char* buttonName)
{
    auto* button = window->findChild<QPushButton*>(QString::fromLatin1(buttonName));
    ASSERT_NE(button, nullptr) << buttonName;
    button->click();
}

void postTask(int code)
{
    platform::NotificationCenter::instance().post(
        NotificationNames::kPerformMenuTaskNotification, platform::NotificationObject::integer(code));
}

QAction* menuItem(const LumControl& control, const char* text)
{
    for (QAction* action : control.menu()->findChildren<QAction*>())
        if (action->text() == QLatin1String(text))
            return action;
    ADD_FAILURE() << "no menu item " << text;
    return new QAction(lumtest::testScope());
}

/// The window a user would act in now: the modal dialog if one runs, else the active window.
QWidget* windowInFront()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

void beginTheAccentedStory(QWidget* window)
{
    auto* chooser = static_cast<PreTestSelfTestPanel*>(window);
    const int set = chooser->setMenu()->findText(QString::fromUtf8(accented::kTestSet));
    ASSERT_GE(set, 0);
    chooser->setMenu()->setCurrentIndex(set);
    chooser->CompTestStoryMenu(set);
    ASSERT_GT(chooser->storyList()->rowCount(), 0);
    chooser->storyList()->selectRow(0);
    chooser->beginButton()->click();
}

void chooseTheAccentedDrill(QWidget* chooser)
{
    auto* drills = chooser->findChild<QListWidget*>(QStringLiteral("mDrillTextList"));
    auto* sets = chooser->findChild<QComboBox*>(QStringLiteral("mDrillSetMenu"));
    ASSERT_TRUE(drills && sets);
    sets->setCurrentIndex(sets->findText(QString::fromUtf8(accented::kDrillSet)));
    const auto found = drills->findItems(QString::fromUtf8(accented::kDrill), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    drills->setCurrentItem(found.front());
    click(chooser, "BeginButton");
}

const std::vector<State>& states()
{
    static const std::vector<State> all {
        {"the self-paced test's story being read", [](LumControl&) { postTask(100); },
            {{"PreTestSelfTestPanel", beginTheAccentedStory}, {"TimedReadTestPanel", {}}}},
        {"the self-paced test's quiz being answered", [](LumControl&) { postTask(100); },
            {{"PreTestSelfTestPanel", beginTheAccentedStory},
                {"TimedReadTestPanel",
                    [](QWidget* reading) { static_cast<TimedReadTestPanel*>(reading)->doneButton()->click(); }},
                {"TimedQuizPanel", {}}}},
        {"a drill running", [](LumControl& control) { MenuLayout::findItem(control.menu(), {500}, 517)->trigger(); },
            {{"SelectDrillPanel", chooseTheAccentedDrill},
                {"DrillSessionInfoPanel", [](QWidget* info) { click(info, "mBeginDrillButton"); }},
                {"TimedScreenTestPanel", {}}}},
        {"a drill program's window", [](LumControl&) { postTask(104); }, {{"DrillProgramPanel", {}}}},
        {"the game chooser",
            [](LumControl&) { platform::NotificationCenter::instance().post(NotificationNames::kSelectGamePanel); },
            {{"SelectGamePanel", {}}}},
        {"a game's window", [](LumControl& control) { menuItem(control, "Search/Scan")->trigger(); },
            {{"GameBasePanel", {}}}},
        {"the preferences window", [](LumControl& control) { control.preferences(); },
            {{"PreferenceWinController", {}}}},
        {"a modal dialog", [](LumControl& control) { control.optionsMenu()->setFontAndColors(); },
            {{"SetFontAndColorsPanel", {}}}},
        {"a sheet over a modal dialog", [](LumControl& control) { control.optionsMenu()->setFontAndColors(); },
            {{"SetFontAndColorsPanel",
                 [](QWidget* panel) { static_cast<SetFontAndColorsPanel*>(panel)->presetButton()->click(); }},
                {"PresetFontColorPanel", {}}}},
    };
    return all;
}

void PrintTo(const State& state, std::ostream* out)
{
    *out << state.name;
}

/// How one run ended.
struct Ending {
    int loopResult = -1;
    bool signalSent = false;
    bool rescued = false; // the loop had to be ended for the test
    bool activityReturned = false;
    qint64 msFromSignal = -1;
    std::string stepsSeen;
};

class TerminationSignal : public ::testing::TestWithParam<State> {
protected:
    void SetUp() override
    {
        mData.seams().useSourceStringTables();
        mData.seams().clock().setAbsoluteTime(700000000.0);
        accented::layOutFolders(mData);
        ASSERT_TRUE(LumAdmin::instance().setTheUser("Admin")); // logged on: the lock file is there
        accented::makeContent(mData);
        ASSERT_TRUE(LumAdmin::isLockedUser("Admin"));
    }
    void TearDown() override { LumAdmin::instance().logoff(); }

    /// Runs the state's activity inside the application's loop with the program's hooks and
    /// sends SIGTERM once its last window is in front.
    Ending runAndSignal(const State& state)
    {
        Ending ending;
        LumControl control;
        EXPECT_TRUE(control.awakeFromNib());
        ShutDownHooks hooks(control);
        QElapsedTimer sinceSignal;
        std::size_t next = 0;
        auto* poll = new QTimer(lumtest::testScope());
        QObject::connect(poll, &QTimer::timeout, poll, [&] {
            QWidget* front = windowInFront();
            if (ending.signalSent || front == nullptr || !front->isVisible()
                || !front->inherits(state.steps[next].windowClass))
                return;
            ending.stepsSeen += std::string(state.steps[next].windowClass) + " ";
            if (const auto& act = state.steps[next].act) {
                // Outside this timer: the step may open a loop of its own.
                QTimer::singleShot(0, lumtest::testScope(), [act, front] { act(front); });
                ++next;
                return;
            }
            ending.signalSent = true;
            sinceSignal.start();
            ::kill(::getpid(), SIGTERM);
        });
        poll->start(20);
        // A loop that does not unwind is ended for the test, so that it fails instead of hanging.
        auto* rescue = new QTimer(lumtest::testScope());
        QObject::connect(rescue, &QTimer::timeout, rescue, [&ending] {
            ending.rescued = true;
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
            QCoreApplication::exit(9);
        });
        rescue->start(15000);
        QTimer::singleShot(0, &control, [&] {
            state.start(control);
            ending.activityReturned = true;
        });
        // A loop that runs again and again without taking events never lets the rescue run:
        // the process is ended, and the test with it, rather than hanging.
        std::mutex lock;
        std::condition_variable over;
        bool returned = false;
        std::thread watchdog([&] {
            std::unique_lock held(lock);
            if (!over.wait_for(held, std::chrono::seconds(30), [&] { return returned; })) {
                std::fprintf(stderr, "%s: the program never ended; a loop runs on and on\n", state.name);
                std::abort();
            }
        });
        ending.loopResult = QApplication::exec();
        {
            const std::lock_guard held(lock);
            returned = true;
        }
        over.notify_one();
        watchdog.join();
        ending.msFromSignal = ending.signalSent ? sinceSignal.elapsed() : -1;
        poll->stop();
        rescue->stop();
        return ending;
    }

    lumtest::TempDataFolder mData;
};

std::vector<std::string> temporaryFilesUnder(const std::string& folder)
{
    std::vector<std::string> found;
    for (const fs::Entry& entry : fs::list(folder).value_or(std::vector<fs::Entry> {})) {
        const std::string path = folder + entry.name;
        if (fs::isTemporaryFileName(entry.name))
            found.push_back(path);
        if (entry.isDirectory && fs::isRealDirectory(path))
            for (const std::string& inner : temporaryFilesUnder(path + "/"))
                found.push_back(inner);
    }
    return found;
}

} // namespace

TEST_P(TerminationSignal, EndsTheProgramWholeFromTheState)
{
    const Ending ending = runAndSignal(GetParam());

    ASSERT_TRUE(ending.signalSent) << "the state was not reached; windows seen: " << ending.stepsSeen;
    EXPECT_FALSE(ending.rescued) << "a loop did not unwind; the test ended it";
    EXPECT_EQ(ending.loopResult, 0);
    EXPECT_LT(ending.msFromSignal, 5000);
    EXPECT_TRUE(ending.activityReturned) << "the activity's loop is still running";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(LumAdmin::isLockedUser("Admin")) << "shut-down did not run";
    EXPECT_EQ(temporaryFilesUnder(DataFolder::externalPath()), std::vector<std::string> {});

    // Every store the run may have written reads back whole.
    mData.seams().alerts().clear();
    EXPECT_TRUE(CurrentPrefs::instance().loadPrefsFileForUser("Admin"));
    EXPECT_TRUE(CurrentOptions::instance().loadOptionsFile());
    EXPECT_TRUE(ScoresList("Admin").loadFile());
    EXPECT_TRUE(mData.seams().alerts().shown().empty()) << mData.seams().alerts().shown().front().text;
}

INSTANTIATE_TEST_SUITE_P(
    EveryActivity, TerminationSignal, ::testing::ValuesIn(states()), [](const ::testing::TestParamInfo<State>& info) {
        std::string name;
        bool upper = true;
        for (const char c : std::string(info.param.name)) {
            if (c == '\'')
                continue;
            if (c == ' ' || c == '-') {
                upper = true;
                continue;
            }
            name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
            upper = false;
        }
        return name;
    });
