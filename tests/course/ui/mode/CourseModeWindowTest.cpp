// Course mode from the real home window, run by the controller: Begin on a reading-tips
// activity shows its tips, Begin on a warm-up drill runs its session on the paced test
// screen, and each is marked done in the course table; a game that cannot be readied counts
// as cancelled; a base-speed test on a set of one story a level runs a story at every Begin;
// missing reading tips are named; choosing the current course changes nothing; an accented
// drill, option, game text, story and quiz of a course run and show as typed, and an
// accented forced-speed test, which a course never runs, is shown as typed and passed over.
// Pictures of the window go to /tmp/course-*.png.

#include "app/LumControl.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/settings/CurrentOptions.h"
#include "core/settings/CurrentPrefs.h"
#include "core/settings/GlobalOptions.h"
#include "core/settings/PrefKeys.h"
#include "core/users/LumAdmin.h"
#include "core/users/ScoresList.h"
#include "course/log/CourseLog.h"
#include "course/ui/home/SelectCoursePanel.h"
#include "course/ui/home/TipOfTheDayPanel.h"
#include "course/ui/home/WizardPanel.h"
#include "course/ui/mode/ReadingTipsPanel.h"
#include "games/ui/eyespan/EyeSpanGamePanel.h"
#include "games/ui/eyespan/Game1View.h"
#include "games/ui/machine/GameBasePanel.h"
#include "platform/files/FileSystem.h"
#include "platform/text/MacRoman.h"
#include "reading/engine/MainViewModel.h"
#include "reading/ui/engine/MainViewTest.h"
#include "support/DrillSetFixtures.h"
#include "support/GuiSteps.h"
#include "support/ModalScript.h"
#include "support/TempDir.h"
#include "training/comptests/TestFiles.h"
#include "training/drills/DrillSessionFiles.h"
#include "training/drills/DrillSessionFilesList.h"
#include "training/drilltexts/DrillFiles.h"
#include "training/runner/TimedScreenTest.h"
#include "training/ui/ComprehensionTestSupport.h"
#include "training/ui/drillrun/DrillSessionInfoPanel.h"
#include "training/ui/runner/TimedScreenTestPanel.h"
#include "training/ui/selftest/SelfPacedTestCommand.h"
#include "training/ui/selftest/TimedQuizPanel.h"
#include "training/ui/selftest/TimedReadTestPanel.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A course of three activities, as a course file writes them.
constexpr const char* kCourse = "READING_TIPS\n\"Welcome\"\n\"How the course works.\"\n\"tips1.txt\"\n"
                                "WARM_UP_DRILL\n\"Warm up\"\n\"Loosen your eyes.\"\n\"Warm B\"\n"
                                "GAME1\n\"Eye-Span\"\n\"Widen your span.\"\n\"Numbers\"\n\"BLACK_ON_WHITE\"\n\"3\"\n";

// Sets up Ann with one course of three activities and the text, option, drill and tips that its
// first two need, so that the tests can run it from the home window. Tests with another course
// overwrite the course file through useCourse before they build the controller.
class CourseModeWindowTest : public ::testing::Test {
protected:
    // Builds from the bottom up: folders, user, settings, then the option and the text, then the
    // drill that refers to them by name, and last the course that names the drill.
    void SetUp() override
    {
        mData.seams().useSourceStringTables();
        // The test holds the clock, so a paced session advances when driveScreen moves the time
        // and not while the machine happens to be waiting.
        mData.seams().clock().setAbsoluteTime(700000000.0);
        for (const char* folder : {"Users/Ann", "CustomOptions3", "Drills3", "Tests", "DrillText"})
            platform::fs::createFolders(mData.dataFolder() + folder);
        LumAdmin::instance().setCurrentUserName("Ann");
        ASSERT_TRUE(CurrentPrefs::instance().loadPrefsFileForUser("Ann"));
        GlobalOptions::instance().loadOptionsPlist();
        CurrentOptions::instance().loadOptionsFile();
        // Stores the options just loaded as "One Word" in the set "Own", the pair of names the
        // drill's session uses below.
        ASSERT_TRUE(lumtest::addCurrentOptionsToSet("One Word", "Own"));
        ASSERT_TRUE(DrillFiles::createDrillSet("Texts"));
        // Six words keep the session short.
        ASSERT_TRUE(
            DrillFiles::saveDrillTextFile("Texts", "Short", platform::MacRomanText("one two three four five six")));
        DrillEntry drill;
        lumtest::putText(drill.header.name, "Warm B");
        // A session holds names, not contents. The four of them must match the text set, text,
        // option set and option created above.
        DrillSessionRec session;
        lumtest::putText(session.textSet, "Texts");
        lumtest::putText(session.textName, "Short");
        lumtest::putText(session.optSet, "Own");
        lumtest::putText(session.optName, "One Word");
        session.brsFactor = 1.0;
        drill.sessions.push_back(session);
        // The header repeats the number of sessions, so it has to be kept equal to the size of the
        // list.
        drill.header.sessionCount = 1;
        // The course names the warm-up drill without a set, so the drill goes into the warm-up
        // set's own file. Zero from the write means success.
        ASSERT_EQ(platform::fs::writeFileAtomically(
                      DrillSessionFiles::getFilePath("# Warm-up"), DrillSessionFilesList::encodeDrills({drill})),
            0);
        mData.root().write("Lumivarro/Courses/General/1Double/Text Level 03.crs", kCourse);
        mData.root().write("Lumivarro/Courses/General/1Double/tips1.txt",
            "Read in phrases, not word by word.\rKeep your eyes moving.");
        // Gives Ann a score from before the course, and with it a base reading speed. Tests that
        // count scores have to allow for this one.
        ASSERT_TRUE(LumAdmin::instance().logSelfScorePercent(90, 250, "Fruit", "Earlier"));
    }
    void TearDown() override { LumAdmin::instance().logoff(); }
    // Runs a paced session without waiting: the clock jumps to the moment the runner next wants to
    // wake, then the timer's handler is called as if it had fired. The limit of 100000 steps turns
    // a session that never ends into a failing test instead of a hanging one.
    void driveScreen(TimedScreenTestPanel* screen)
    {
        for (int step = 0; step < 100000 && screen->runner().running(); ++step) {
            mData.seams().clock().setMicroseconds(*screen->runner().nextWakeMicros());
            screen->myTimer();
        }
    }
    // Selects the row and leaves the click to the event loop. The click starts an activity whose
    // windows are answered by later steps of the script, so the current step has to return first.
    // The pointer is captured by value because the function has ended by the time the timer fires.
    static void beginRow(WizardPanel* home, int row)
    {
        home->courseTable()->selectRow(row);
        QTimer::singleShot(0, [home] { QTest::mouseClick(home->beginButton(), Qt::LeftButton); });
    }
    // Enter ends the home window's run. The click is queued for the same reason as in beginRow,
    // and the tip of the day that follows is answered by the step runHome prepares.
    static void leave(WizardPanel* home)
    {
        QTimer::singleShot(0, [home] { QTest::mouseClick(home->enterButton(), Qt::LeftButton); });
    }
    // Replaces the course SetUp wrote, at the same path, so the home window opens on the new one
    // without any choice being made. Accented text must already be Mac Roman bytes.
    void useCourse(const std::string& course) const
    {
        mData.root().write("Lumivarro/Courses/General/1Double/Text Level 03.crs", course);
    }
    /// Runs the home window on the course tab with the script, answering the tip of the day.
    void runHome(LumControl& control, lumtest::ModalScript& script) const
    {
        // The tip comes up after the home window has been left but before launchWizardScreen
        // returns, so its answer is prepared first. The script is started next, and the launch
        // comes last because it blocks until the whole run is over.
        TipOfTheDayPanel* tip = control.tipOfTheDayPanel();
        lumtest::whenShown(tip, [tip] { QTest::mouseClick(tip->okButton(), Qt::LeftButton); });
        script.start();
        control.launchWizardScreen(platform::Notification {"", platform::NotificationObject::flag(true)});
    }
    // Returns the texts in the order the alerts were shown, so a test can compare the complete
    // sequence and notice an extra alert as well as a missing one.
    std::vector<std::string> alertTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& alert : mData.seams().alerts().shown())
            texts.push_back(alert.text);
        return texts;
    }

    lumtest::TempDataFolder mData;
};

} // namespace

// Follows the three activities in order. The home window comes back between them, and what its
// presenter reports each time is kept in locals and checked after the run.
TEST_F(CourseModeWindowTest, BeginMarksTheTipsAndAWarmupDrillDoneAndAnUnreadyGameNot)
{
    LumControl control;
    WizardPanel* home = control.wizardPanel();
    QString tipsText;
    int sessions = 0;
    bool homeHiddenDuringRun = false;
    std::vector<bool> marksAfterTips;
    std::vector<bool> marksAfterDrill;
    // Starts as the opposite of what is expected, like the -1 below, so a script step that never
    // ran cannot pass for a correct result.
    bool gameMarked = true;
    int gameCurrent = -1;

    lumtest::ModalScript script;
    // The steps are taken in order, each waiting for a window of its type. The home window is the
    // same object every time and needs a step for each time it returns.
    script.then<WizardPanel>([&](WizardPanel* panel) {
        EXPECT_TRUE(panel->beginButton()->isEnabled());
        ASSERT_EQ(panel->courseTable()->rowCount(), 3);
        beginRow(panel, 0);
    });
    script.then<ReadingTipsPanel>([&](ReadingTipsPanel* tips) {
        // Read while the tips are up: the home window has to be out of the way during an activity.
        homeHiddenDuringRun = !home->isVisible();
        tipsText = tips->textView()->toPlainText();
        lumtest::savePicture(tips, "course-reading-tips");
        QTimer::singleShot(0, [tips] { QTest::mouseClick(tips->doneButton(), Qt::LeftButton); });
    });
    script.then<WizardPanel>([&](WizardPanel* panel) {
        // After the tips, the first row alone is done and the current activity has moved from 0 to
        // 1.
        marksAfterTips = {panel->presenter().courseRowDone(0), panel->presenter().courseRowDone(1)};
        EXPECT_EQ(panel->presenter().currentActivity(), 1);
        beginRow(panel, 1);
    });
    script.then<DrillSessionInfoPanel>([&](DrillSessionInfoPanel* info) {
        // The Begin button is reached by its object name. The click is queued so that this step
        // ends before the drill screen opens.
        QTimer::singleShot(0, [info] {
            QTest::mouseClick(info->findChild<QPushButton*>(QStringLiteral("mBeginDrillButton")), Qt::LeftButton);
        });
    });
    script.then<TimedScreenTestPanel>([&](TimedScreenTestPanel* screen) {
        ++sessions;
        EXPECT_EQ(screen->storyText()->text(), QStringLiteral("Drill Text Set: Texts, Drill Text: Short"));
        // The session is driven from the event loop once this step has returned. The screen
        // pointer is captured by value, since the step's parameter is gone by then.
        QTimer::singleShot(0, [&, screen] { driveScreen(screen); });
    });
    script.then<WizardPanel>([&](WizardPanel* panel) {
        marksAfterDrill = {panel->presenter().courseRowDone(0), panel->presenter().courseRowDone(1)};
        lumtest::savePicture(panel, "course-mode-marked");
        // The game has no texts here, so it cannot be readied: it counts as cancelled.
        beginRow(panel, 2);
    });
    script.then<WizardPanel>([&](WizardPanel* panel) {
        gameMarked = panel->presenter().courseRowDone(2);
        gameCurrent = panel->presenter().currentActivity();
        // Leaves the home window in the way leave does.
        QTimer::singleShot(0, [panel] { QTest::mouseClick(panel->enterButton(), Qt::LeftButton); });
    });
    TipOfTheDayPanel* tip = control.tipOfTheDayPanel();
    lumtest::whenShown(tip, [tip] { QTest::mouseClick(tip->okButton(), Qt::LeftButton); });
    // The game's loading error, then No to counting the cancelled game as done.
    mData.seams().alerts().answerNext(0);
    // Answers are used up in the order the alerts come, and 1 is the number of the No button.
    mData.seams().alerts().answerNext(1);
    script.start();
    control.launchWizardScreen(platform::Notification {"", platform::NotificationObject::flag(true)});

    EXPECT_TRUE(script.finished());
    EXPECT_TRUE(homeHiddenDuringRun);
    // The tips file separates its lines with a carriage return, which is shown as a line feed.
    EXPECT_EQ(tipsText, QStringLiteral("Read in phrases, not word by word.\nKeep your eyes moving."));
    EXPECT_EQ(marksAfterTips, (std::vector<bool> {true, false}));
    EXPECT_EQ(sessions, 1);
    EXPECT_EQ(marksAfterDrill, (std::vector<bool> {true, true}));
    EXPECT_TRUE(CurrentPrefs::instance().boolValue(PrefKeys::kViewedActivityOneTwo));
    EXPECT_FALSE(gameMarked);
    // The cancelled game stays the current activity, so Begin would offer it again.
    EXPECT_EQ(gameCurrent, 2);
    ASSERT_EQ(mData.seams().alerts().shown().size(), 2u);
    EXPECT_EQ(mData.seams().alerts().shown()[0].text, LumAlert::errorText(ErrorKeys::kEyeSpanLoadingErr));
    EXPECT_EQ(mData.seams().alerts().shown()[1].text, LumAlert::errorText(ErrorKeys::kCanceledActivity));

    // The marks reached the user's course log.
    CourseLog log;
    // A new log object opened for the same course shows that the marks were saved, not merely held
    // by the home window. The count of 3 is the number of activities in the course.
    log.addActivityCourse("Text Level 03", "1Double", "General", 3);
    EXPECT_TRUE(log.getActivityAtIndex(0));
    EXPECT_TRUE(log.getActivityAtIndex(1));
    EXPECT_FALSE(log.getActivityAtIndex(2));
}

// A course's drill named with accents, in a drill set, of a drill text and with an option
// named with accents: Begin runs the text, as the Mac Roman it is stored in, with that option (not
// its set's first) and shows every name as typed, and the activity is marked done (a second one
// keeps the course open).
TEST_F(CourseModeWindowTest, AnAccentedDrillOfACourseRunsItsTextWithItsAccentedOption)
{
    // These names mix accented letters, a long dash and curly quotes. In UTF-8 they take several
    // bytes and in Mac Roman one: é is C3 A9 in the first and 8E in the second, so a mix-up of the
    // two shows at once.
    const std::string drillSet = "Zo\u00EB's Drills";
    const std::string drillName = "Caf\u00E9 cr\u00E8me \u2014 \u201Crapide\u201D";
    const std::string textSet = "Le\u00E7ons";
    const std::string text = "Cr\u00E8me br\u00FBl\u00E9e";
    const std::string optionSet = "\u00C9t\u00E9";
    const std::string option = "\u00C9lan r\u00E1pido";
    // Gives the raw Mac Roman bytes for records and course files. value() throws if a character
    // has no Mac Roman form, so an unsuitable test text stops the test.
    const auto macRoman = [](const std::string& utf8) { return platform::utf8ToMacRoman(utf8).value().bytes(); };
    // The file functions take names in UTF-8, while the records below hold the same names as Mac
    // Roman bytes. Passing one where the other belongs would keep the session from finding its
    // text.
    ASSERT_TRUE(DrillFiles::createDrillSet(textSet));
    ASSERT_TRUE(
        DrillFiles::saveDrillTextFile(textSet, text, *platform::utf8ToMacRoman("Un caf\u00E9 tr\u00E8s cr\u00E8me")));
    OptRec rec;
    CurrentOptions::instance().getOptions(rec);
    // The two options differ in font size, 11 and 19, so the size seen on the screen later tells
    // which of them was used.
    rec.font.size = 11;
    CurrentOptions::instance().setOptions(rec);
    ASSERT_TRUE(lumtest::addCurrentOptionsToSet("Aaa Plain", optionSet)); // sorts before the accented one
    rec.font.size = 19;
    CurrentOptions::instance().setOptions(rec);
    ASSERT_TRUE(lumtest::addCurrentOptionsToSet(option, optionSet));
    DrillEntry drill;
    // From here on the names go into fixed record fields, and therefore as Mac Roman.
    lumtest::putText(drill.header.name, macRoman(drillName));
    DrillSessionRec session;
    lumtest::putText(session.textSet, macRoman(textSet));
    lumtest::putText(session.textName, macRoman(text));
    lumtest::putText(session.optSet, macRoman(optionSet));
    lumtest::putText(session.optName, macRoman(option));
    session.brsFactor = 1.0;
    drill.sessions.push_back(session);
    drill.header.sessionCount = 1;
    ASSERT_EQ(platform::fs::writeFileAtomically(
                  DrillSessionFiles::getFilePath(drillSet), DrillSessionFilesList::encodeDrills({drill})),
        0);
    // The text is put together in UTF-8 and converted as a whole. A normal drill names its set and
    // then the drill, unlike a warm-up drill, which names just the drill. Title and drill share
    // one name here.
    useCourse(macRoman("NORMAL_DRILL\n\"" + drillName + "\"\n\"M\u00E1s r\u00E1pido.\"\n\"" + drillSet + "\"\n\""
        + drillName + "\"\nREADING_TIPS\n\"Welcome\"\n\"How the course works.\"\n\"tips1.txt\"\n"));

    LumControl control;
    QString title;
    QString story;
    std::string ran;
    // Begins as the wrong encoding, so the check for Mac Roman fails if the screen was never
    // reached.
    TextEncoding ranEncoding = TextEncoding::Utf8;
    std::int32_t fontSize = 0;
    bool marked = false;
    lumtest::ModalScript script;
    script.then<WizardPanel>([&](WizardPanel* panel) {
        ASSERT_EQ(panel->courseTable()->rowCount(), 2);
        title = panel->courseTable()->item(0, 1)->text();
        beginRow(panel, 0);
    });
    script.then<DrillSessionInfoPanel>([&](DrillSessionInfoPanel* info) {
        QTimer::singleShot(0, [info] {
            QTest::mouseClick(info->findChild<QPushButton*>(QStringLiteral("mBeginDrillButton")), Qt::LeftButton);
        });
    });
    // Everything about the session is read before it is driven, while the text and options it was
    // opened with are still in place.
    script.then<TimedScreenTestPanel>([&](TimedScreenTestPanel* screen) {
        story = screen->storyText()->text();
        fontSize = screen->runner().options().font.size;
        TextOffset size = 0;
        // The bytes come with their length, and the view is built from both instead of relying on
        // a closing null. They are turned into UTF-8 for the comparison.
        const char* bytes = screen->mainView()->model().bufferAndSize(size);
        ran = platform::macRomanToUtf8(platform::MacRomanText(std::string_view(bytes, static_cast<std::size_t>(size))));
        ranEncoding = screen->mainView()->model().textEncoding();
        QTimer::singleShot(0, [&, screen] { driveScreen(screen); });
    });
    script.then<WizardPanel>([&](WizardPanel* panel) {
        marked = panel->presenter().courseRowDone(0);
        leave(panel);
    });
    runHome(control, script);

    EXPECT_TRUE(script.finished());
    EXPECT_EQ(title, QString::fromStdString(drillName));
    EXPECT_EQ(story, QString::fromStdString("Drill Text Set: " + textSet + ", Drill Text: " + text));
    EXPECT_EQ(fontSize, 19) << "the session's own option, not the set's first";
    EXPECT_EQ(ranEncoding, TextEncoding::MacRoman);
    EXPECT_EQ(ran, "Un caf\u00E9 tr\u00E8s cr\u00E8me");
    EXPECT_TRUE(marked);
    // The message after the check is evaluated only when the check fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(alertTexts().empty()) << alertTexts().front();
}

// A course's game named by an accented game text, beside another text of the game listed
// before it: Begin plays that text (not the game's first) and shows its name and words as typed.
TEST_F(CourseModeWindowTest, AnAccentedGameTextOfACourseIsTheOneItPlays)
{
    const std::string text = "Palabras \u201C\u00F1\u201D \u2014 \u00E9";
    const auto macRoman = [](const std::string& utf8) { return platform::utf8ToMacRoman(utf8).value().bytes(); };
    // The first text has plain words and none in common with the accented one. If the game fell
    // back to it, the word check at the end would fail.
    mData.root().write("Lumivarro/Library/Game1/# Game Text 1", "red apple green pear\r\nsun moon star sky\r\n");
    mData.root().write("Lumivarro/Library/Game1/" + text,
        macRoman("caf\u00E9 m\u00FCsli a\u00F1o se\u00F1or\r\nni\u00F1o cr\u00E8me br\u00FBl\u00E9e "
                 "\u201Ct\u00E9\u201D\r\n"));
    useCourse(
        macRoman("GAME1\n\"Ojo \u201Cancho\u201D\"\n\"Se\u00F1al.\"\n\"" + text + "\"\n\"BLACK_ON_WHITE\"\n\"3\"\n"));

    LumControl control;
    QString rowTitle;
    QString gameTitle;
    QStringList words;
    lumtest::ModalScript script;
    script.then<WizardPanel>([&](WizardPanel* panel) {
        ASSERT_EQ(panel->courseTable()->rowCount(), 1);
        rowTitle = panel->courseTable()->item(0, 1)->text();
        beginRow(panel, 0);
    });
    script.then<GameBasePanel>([&](GameBasePanel* base) {
        // The script waits for the base class of the game windows, so the cast confirms that it is
        // the eye-span game that came up.
        auto* panel = dynamic_cast<EyeSpanGamePanel*>(base);
        ASSERT_NE(panel, nullptr);
        gameTitle = panel->windowTitle();
        // The panel is given as the timer's context object, so the call is dropped if the panel is
        // destroyed first.
        QTimer::singleShot(0, panel, [&, panel] {
            QTest::keyClick(panel, Qt::Key_Space);
            // Waits up to four seconds for the words to be on show. If they do not come, the list
            // stays empty and the check after the run reports it, while the game is still closed
            // so that the run can end.
            if (QTest::qWaitFor([panel] { return panel->gameView()->state() == Game1View::kStateWords; }, 4000))
                for (int i = 0; i < panel->gameView()->options().numWordsToFlash; ++i)
                    words << QString::fromStdString(panel->gameView()->words()[static_cast<std::size_t>(i)]);
            QTest::keyClick(panel, Qt::Key_Space);
            QTest::mouseClick(panel->doneButton(), Qt::LeftButton); // Cancel, in a course
        });
    });
    // Closing the game by its button counts as cancelling it, and the home window returns.
    script.then<WizardPanel>([&](WizardPanel* panel) { leave(panel); });
    runHome(control, script); // No to counting the cancelled game as done

    EXPECT_TRUE(script.finished());
    EXPECT_EQ(rowTitle, QString::fromStdString("Ojo \u201Cancho\u201D"));
    EXPECT_EQ(gameTitle, QString::fromStdString("Eye-Span Game - Text: " + text));
    // The eight words of the accented text. Membership is tested, not order, so it does not matter
    // which of them the game flashes.
    const QStringList accented = QString::fromStdString(
        "caf\u00E9 m\u00FCsli a\u00F1o se\u00F1or ni\u00F1o cr\u00E8me br\u00FBl\u00E9e \u201Ct\u00E9\u201D")
                                     .split(QLatin1Char(' '));
    // Without this the loop below would have nothing to check and would pass.
    ASSERT_FALSE(words.isEmpty());
    for (const QString& word : words)
        EXPECT_TRUE(accented.contains(word)) << word.toStdString();
}

// A course's self-paced test in a set named with accents, whose story and quiz are too: the
// story window names them as typed, and the quiz shows its question and choices as typed and
// logs the score under the names as typed.
TEST_F(CourseModeWindowTest, AnAccentedStoryOfACourseShowsItsAccentedQuizAsTyped)
{
    const std::string set = "Am\u00E9ricas \u2014 \u00BF";
    const std::string story = "Level 03 \u2014 Cr\u00E8me br\u00FBl\u00E9e";
    const std::string question = "\u00BFQu\u00E9 tom\u00F3 el se\u00F1or \u2014 caf\u00E9 o t\u00E9?";
    const std::vector<std::string> choices {"T\u00E9 con lim\u00F3n", "\u201CCr\u00E8me\u201D y caf\u00E9"};
    // Unlike the helper of the same name in the tests above, this one returns the text object,
    // because the quiz is saved as one. The course takes its bytes.
    const auto macRoman = [](const std::string& utf8) { return platform::utf8ToMacRoman(utf8).value(); };
    // Tips after the test, so that the course is not completed by it.
    useCourse(macRoman("SELF_PACED_TEST\n\"Prueba\"\n\"Lea la historia.\"\n\"" + set
        + "\"\n\"Level 03\"\nREADING_TIPS\n\"Welcome\"\n\"How the course works.\"\n\"tips1.txt\"\n")
                  .bytes());
    ASSERT_TRUE(TestFiles::createTestSet(set));
    // The story's name begins with "Level 03", which is how the course asks for it: the course
    // gives the level, not the full name.
    ASSERT_EQ(TestFiles::saveStoryFile(platform::MacRomanText(lumtest::wordsOf(300)), story, set), 0);
    // The star marks the right answer, here the second choice.
    ASSERT_EQ(TestFiles::saveQuizFile(
                  macRoman("1. " + question + "\r   A. " + choices[0] + "\r  *B. " + choices[1] + "\r"), story, set),
        0);

    LumControl control;
    lumtest::ModalScript script;
    // The windows are fetched from the controller before the run, because their answers have to be
    // ready when the test opens them.
    TimedReadTestPanel* reading = control.selfPacedTestCommand()->timedReadTestPanel();
    TimedQuizPanel* quiz = reading->quizPanel();
    QString readingTitle;
    QStringList quizTexts;
    script.then<WizardPanel>([&](WizardPanel* panel) {
        // Prepared inside the step but before Begin is clicked. The two windows are not steps of
        // the script, which next waits for the home window's return.
        lumtest::whenShown(reading, [&] {
            // Joins the text of all labels, so the check does not depend on which label shows the
            // set and which the story.
            for (const QLabel* label : reading->findChildren<QLabel*>())
                readingTitle += label->text();
            // Done ends the reading and leads to the quiz.
            QTest::mouseClick(reading->doneButton(), Qt::LeftButton);
        });
        lumtest::whenShown(quiz, [&] {
            for (const QLabel* label : quiz->findChildren<QLabel*>())
                quizTexts << label->text();
            // The choices are the texts of radio buttons, which are not labels and have to be
            // gathered separately.
            for (const QAbstractButton* button : quiz->findChildren<QRadioButton*>())
                quizTexts << button->text();
            // Question 0, choice 1: both are counted from zero, so this is the starred B.
            QRadioButton* right = quiz->choiceButton(0, 1);
            // Clicks near the left edge, on the round mark. A radio button reacts on its mark and
            // text, and the middle of a wide one can lie beyond both.
            QTest::mouseClick(right, Qt::LeftButton, {}, QPoint(8, right->height() / 2));
            QTest::mouseClick(quiz->okButton(), Qt::LeftButton);
            QTest::mouseClick(quiz->okButton(), Qt::LeftButton);
        });
        beginRow(panel, 0);
    });
    script.then<WizardPanel>([&](WizardPanel* panel) { leave(panel); });
    runHome(control, script);

    EXPECT_TRUE(script.finished());
    EXPECT_TRUE(readingTitle.contains(QString::fromStdString(set))) << readingTitle.toStdString();
    EXPECT_TRUE(readingTitle.contains(QString::fromStdString(story))) << readingTitle.toStdString();
    // Joined with a bar, so that two neighbouring texts cannot run together into a false match.
    const QString shown = quizTexts.join(QLatin1Char('|'));
    for (const std::string& text : {question, choices[0], choices[1]})
        EXPECT_TRUE(shown.contains(QString::fromStdString(text))) << text << " in " << shown.toStdString();
    // The replacement character appears where bytes were decoded in the wrong encoding.
    EXPECT_FALSE(shown.contains(QChar::ReplacementCharacter)) << shown.toStdString();
    const std::vector<ScoreRec> scores = ScoresList("Ann").scores();
    ASSERT_EQ(scores.size(), 2u); // the earlier one and this
    EXPECT_EQ(ScoreRec::fieldText(scores.back().name), story);
    EXPECT_EQ(ScoreRec::fieldText(scores.back().setName), set);
    // The quiz has a single question and it was answered correctly, hence 100.
    EXPECT_EQ(scores.back().percentComp, 100);
}

// A course's forced-speed test named with accents, over a set, story, quiz and option that are
// too: course files hold it but a course never runs it. Its row shows its title as typed, and
// Begin runs nothing, logs no score, says why and passes over it unmarked to the next activity.
TEST_F(CourseModeWindowTest, AnAccentedForcedSpeedTestOfACourseIsShownAsTypedAndPassedOver)
{
    const std::string title = "Prueba r\u00E1pida \u2014 \u201Cs\u00ED\u201D";
    const std::string set = "Am\u00E9ricas \u2014 \u00BF";
    const std::string story = "Level 03 \u2014 Cr\u00E8me br\u00FBl\u00E9e";
    const std::string optionSet = "\u00C9t\u00E9";
    const std::string option = "\u00C9lan r\u00E1pido";
    const auto macRoman = [](const std::string& utf8) { return platform::utf8ToMacRoman(utf8).value(); };
    // Set, story, quiz and option all exist, so the refusal checked below cannot come from a file
    // that was not found.
    ASSERT_TRUE(TestFiles::createTestSet(set));
    ASSERT_EQ(TestFiles::saveStoryFile(platform::MacRomanText(lumtest::wordsOf(300)), story, set), 0);
    ASSERT_EQ(TestFiles::saveQuizFile(macRoman("1. \u00BFQu\u00E9?\r  *A. S\u00ED\r   B. No\r"), story, set), 0);
    ASSERT_TRUE(lumtest::addCurrentOptionsToSet(option, optionSet));
    // The activity is written out with its complete list of fields, and the tips after it give the
    // course somewhere to move on to.
    useCourse(macRoman("FORCE_SPEED_TEST\n\"" + title + "\"\n\"M\u00E1s r\u00E1pido.\"\n\"" + set + "\"\n\"" + story
        + "\"\n\"" + optionSet + "\"\n\"" + option
        + "\"\n\"RELATIVE_SPEED\"\n\"1.2\"\n\"TRUE\"\n\"0\"\n\"WPM\"\n\"0\"\n"
          "READING_TIPS\n\"Welcome\"\n\"How the course works.\"\n\"tips1.txt\"\n")
                  .bytes());

    LumControl control;
    QString rowTitle;
    // Both start values are wrong on purpose: a step that did not run would leave them and fail
    // the checks.
    bool marked = true;
    int current = -1;
    lumtest::ModalScript script;
    script.then<WizardPanel>([&](WizardPanel* panel) {
        ASSERT_EQ(panel->courseTable()->rowCount(), 2);
        rowTitle = panel->courseTable()->item(0, 1)->text();
        beginRow(panel, 0);
    });
    // The next window the script expects after Begin is the home window again, with no test screen
    // in between.
    script.then<WizardPanel>([&](WizardPanel* panel) {
        marked = panel->presenter().courseRowDone(0);
        current = panel->presenter().currentActivity();
        leave(panel);
    });
    runHome(control, script);

    EXPECT_TRUE(script.finished());
    EXPECT_EQ(rowTitle, QString::fromStdString(title));
    // Comparing the whole list proves that the refusal is the sole alert; no question about a
    // cancelled activity follows it.
    EXPECT_EQ(alertTexts(), (std::vector<std::string> {LumAlert::errorText(ErrorKeys::kCourseNotImplemented)}));
    EXPECT_EQ(ScoresList("Ann").scores().size(), 1u) << "only the earlier score";
    EXPECT_FALSE(marked);
    // The course moves on to activity 1 although row 0 has no mark, so being passed over and being
    // done are kept apart.
    EXPECT_EQ(current, 1);
}

TEST_F(CourseModeWindowTest, EachFailedBaseSpeedTestOnASetOfOneStoryALevelRunsAStoryAndSaysWhich)
{
    // Course files are Mac Roman.
    useCourse(platform::utf8ToMacRoman(
        "DETERMINE_BRS\n\"Base Reading Speed\"\n\"Read a level 03 story.\"\n\"Américas\"\n\"Level 03\"\n")
                  .value_or(platform::MacRomanText())
                  .bytes());
    // One story for each of the levels 02, 03 and 04. The course asks for level 03, so a second
    // attempt has to go to a neighbouring level.
    const std::vector<std::string> stories {
        "Level 02 - Revere Rides", "Level 03 - Tea in the Harbour", "Level 04 - Across the Continent"};
    ASSERT_TRUE(TestFiles::createTestSet("Américas"));
    for (const std::string& story : stories) {
        ASSERT_EQ(TestFiles::saveStoryFile(platform::MacRomanText(lumtest::wordsOf(300)), story, "Américas"), 0);
        ASSERT_EQ(TestFiles::saveQuizFile(platform::MacRomanText(lumtest::fiveQuestionQuiz()), story, "Américas"), 0);
    }
    // Removes the score SetUp logged, which would otherwise have given Ann a base reading speed.
    ASSERT_TRUE(ScoresList("Ann").removeAllScores()); // no base reading speed yet

    LumControl control;
    WizardPanel* home = control.wizardPanel();
    std::vector<int> rowsBegun;
    lumtest::ModalScript script;
    TimedReadTestPanel* reading = control.selfPacedTestCommand()->timedReadTestPanel();
    int homeShownDuringTest = 0;
    // Three equal rounds: note the current activity, begin row 0 and cancel the story when it
    // appears. Nothing is changed between them, so a different story comes from the earlier
    // attempts alone.
    for (int attempt = 0; attempt < 3; ++attempt) {
        script.then<WizardPanel>([&](WizardPanel* panel) {
            rowsBegun.push_back(panel->presenter().currentActivity());
            // The user gives up on the story: the test is cancelled.
            lumtest::whenShown(reading, [&] {
                // Counts instead of checking on the spot. One visible home window in any of the
                // three rounds makes the total differ from 0.
                homeShownDuringTest += home->isVisible() ? 1 : 0;
                QTest::mouseClick(reading->cancelButton(), Qt::LeftButton);
            });
            beginRow(panel, 0);
        });
    }
    script.then<WizardPanel>([&](WizardPanel* panel) { leave(panel); });
    runHome(control, script);

    EXPECT_TRUE(script.finished());
    // A failed test leaves the course where it was, so activity 0 is current at every Begin.
    EXPECT_EQ(rowsBegun, (std::vector<int> {0, 0, 0}));
    EXPECT_EQ(homeShownDuringTest, 0);
    // Each Begin ran a story: the level's own, then the nearest levels, each named first.
    std::vector<std::string> taken;
    // The cancelled tests are in the score list too, and their names show which stories were used
    // and in what order.
    for (const ScoreRec& score : ScoresList("Ann").scores())
        taken.push_back(ScoreRec::fieldText(score.name));
    // Level 03 comes first, then 02, then 04. The two neighbours are equally near, and the lower
    // one is taken first.
    EXPECT_EQ(taken, (std::vector<std::string> {stories[1], stories[0], stories[2]}));
    const std::string requirements = LumAlert::errorText(ErrorKeys::kDoesNotMeetRequirements);
    // Builds the expected notice from the level asked for, the set and the story used instead.
    const auto otherLevel = [](const std::string& story) {
        return formatWithStrings(
            LumAlert::errorText(ErrorKeys::kCourseStoryOtherLevel), {"Level 03", "Américas", story});
    };
    // Five alerts for three attempts: the first story is of the level asked for and brings just
    // the failure, while the second and third are each announced before theirs.
    EXPECT_EQ(alertTexts(),
        (std::vector<std::string> {
            requirements, otherLevel(stories[0]), requirements, otherLevel(stories[2]), requirements}));
}

TEST_F(CourseModeWindowTest, MissingReadingTipsAreNamedAndReturnDoesNotCountThemDone)
{
    // No file of this name is written, and the tips file from SetUp has another name. The game
    // after it is a second activity, so the course has more than the failed one.
    useCourse("READING_TIPS\n\"Welcome\"\n\"How the course works.\"\n\"Erste Schritte.txt\"\n"
              "GAME1\n\"Eye-Span\"\n\"Widen your span.\"\n\"Numbers\"\n\"BLACK_ON_WHITE\"\n\"3\"\n");
    LumControl control;
    bool markedAfter = true;
    lumtest::ModalScript script;
    script.then<WizardPanel>([&](WizardPanel* panel) { beginRow(panel, 0); });
    // The home window returns directly, with no tips window in between.
    script.then<WizardPanel>([&](WizardPanel* panel) {
        markedAfter = panel->presenter().courseRowDone(0);
        leave(panel);
    });
    runHome(control, script); // every alert is answered as Return would

    EXPECT_TRUE(script.finished());
    EXPECT_FALSE(markedAfter);
    const std::vector<platform::AlertRequest>& shown = mData.seams().alerts().shown();
    ASSERT_EQ(shown.size(), 2u);
    // The alert names the missing file and the folder of the course, given relative to the
    // program's data and not as a full path.
    EXPECT_EQ(shown[0].text,
        formatWithStrings(
            LumAlert::errorText(ErrorKeys::kCourseTipsMissing), {"Erste Schritte.txt", "Courses/General/1Double"}));
    EXPECT_EQ(shown[1].text, LumAlert::errorText(ErrorKeys::kCanceledActivity));
    // The question comes with No preselected, so pressing Return without reading it leaves the
    // activity unmarked.
    EXPECT_EQ(shown[1].defaultButton, 1); // No
}

TEST_F(CourseModeWindowTest, ChoosingTheCurrentCourseAsksNothingAndKeepsItsProgress)
{
    // A second course in the same set gives the chooser something else to pick, so finding the
    // current one selected means something.
    mData.root().write("Lumivarro/Courses/General/1Double/Text Level 06.crs", kCourse);
    {
        // The inner block ends the log's life before the controller is built, so the home window
        // reads the mark from the saved log.
        CourseLog log;
        // The count has to agree with the three activities of the course. The mark is then set on
        // the first.
        log.addActivityCourse("Text Level 03", "1Double", "General", 3);
        log.setActivityAtIndex(0);
    } // saved when released
    LumControl control;
    QString chosen;
    // The two start values differ from each other, so the comparison at the end cannot succeed if
    // the steps were skipped.
    int currentBefore = -1;
    int currentAfter = -2;
    bool doneAfter = false;
    lumtest::ModalScript script;
    script.then<WizardPanel>([&](WizardPanel* panel) {
        currentBefore = panel->presenter().currentActivity();
        // Opening the chooser is queued, like the other clicks, so that this step is over before
        // the chooser needs its own.
        QTimer::singleShot(0, [panel] { QTest::mouseClick(panel->changeCourseButtonWidget(), Qt::LeftButton); });
    });
    // The chooser opens on the current course; OK keeps it.
    script.then<SelectCoursePanel>([&](SelectCoursePanel* chooser) {
        // The name is read before OK is clicked, so it shows what the chooser had selected by
        // itself.
        chosen = QString::fromStdString(chooser->courseName());
        QTimer::singleShot(0, [chooser] { QTest::mouseClick(chooser->okButton(), Qt::LeftButton); });
    });
    script.then<WizardPanel>([&](WizardPanel* panel) {
        currentAfter = panel->presenter().currentActivity();
        doneAfter = panel->presenter().courseRowDone(0);
        leave(panel);
    });
    runHome(control, script);

    EXPECT_TRUE(script.finished());
    EXPECT_EQ(chosen, QStringLiteral("Text Level 03"));
    EXPECT_TRUE(mData.seams().alerts().shown().empty());
    EXPECT_EQ(currentAfter, currentBefore);
    // The mark made before the run is still there, so confirming the same course did not start it
    // again from the beginning.
    EXPECT_TRUE(doneAfter);
    EXPECT_EQ(CurrentPrefs::instance().stringValue(PrefKeys::kLastCourse), "Text Level 03");
}
