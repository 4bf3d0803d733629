// The real reading window offscreen: key presses reach the key map, the bars show and hide
// without moving the window, the frame is stored once a move ends, the reading time survives a
// logon, the bookmark commands and the display recommendation run their dialogs.
#include "core/control/LumVersion.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/messages/NotificationNames.h"
#include "core/messages/TooltipKeys.h"
#include "core/settings/CurrentOptions.h"
#include "core/settings/CurrentPrefs.h"
#include "core/settings/PrefKeys.h"
#include "core/users/LumAdmin.h"
#include "platform/text/PropertyList.h"
#include "platform/text/StringTables.h"
#include "reading/engine/MainViewModel.h"
#include "reading/frame/ReadingFrameLayout.h"
#include "reading/pacing/PacingEngine.h"
#include "reading/settings/CurrentOptionsSource.h"
#include "reading/stores/BookMarks.h"
#include "reading/stores/KeyMapping.h"
#include "reading/ui/bars/SliderControlView.h"
#include "reading/ui/engine/MainViewExpert.h"
#include "reading/ui/engine/QtTextMeasurer.h"
#include "reading/ui/frame/LumWindow.h"
#include "reading/ui/stores/BookMarkNamePanel.h"
#include "reading/ui/stores/GotoBookMarkPanel.h"
#include "support/GuiSteps.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

namespace N = NotificationNames;

// A user "Ann" logged on in a data folder of its own, with the default key map.
class ReadingWindowFrame : public ::testing::Test {
protected:
    // The window is a member, so it is already built when this body runs, before a user is set.
    // The body therefore sets the user first, loads that user's options, prefs and key map, and
    // only then announces the options.
    ReadingWindowFrame()
    {
        mData.seams().useSourceStringTables();
        // The folder has to be there before the user is set, and the user before the loads below,
        // since prefs and key map are loaded by that user's name.
        mData.root().mkdir("Lumivarro/Users");
        EXPECT_TRUE(LumAdmin::instance().setTheUser("Ann"));
        CurrentOptions::instance().loadOptionsFile();
        CurrentPrefs::instance().loadPrefsFileForUser("Ann");
        KeyMapping::instance().loadPrefsFileForUser("Ann");
        // The file on disk holds the same bytes that are later handed to the window as a buffer,
        // so the path in mStory and the shown text belong together, as the bookmark test needs.
        mStory = mData.root().write("texts/story.txt", kText);
        // The observers record names only. They are registered before the window is shown and the
        // options are posted, so mPosted may already hold entries when a test starts; a test that
        // compares the whole list can clear it first.
        for (const char* name : allFunctionNotifications())
            mData.seams().observe(name, [this](const platform::Notification& n) { mPosted.push_back(n.name); });
        // A fixed visible area of 1280 by 770 points starting 30 points down replaces the real
        // screen, so expected positions can be worked out by hand: a window at y 230 is stored as
        // 200.
        mWindow.setVisibleRectSource([] { return QRect(0, 30, 1280, 770); });
        mWindow.show();
        // The logon announces the user's options; the window and its view take them up.
        platform::NotificationCenter::instance().post(N::kOptionsUpdateNotification);
        mWindow.loadTextBuffer(kText, TextEncoding::MacRoman, mStory, 0);
    }
    // Asks the key map for the notification of each function index from 0 up to kFunctionCount, so
    // a function added to the map is observed without a change here.
    static std::vector<const char*> allFunctionNotifications()
    {
        std::vector<const char*> names;
        for (int i = 0; i < KeyMapping::kFunctionCount; ++i)
            names.push_back(KeyMapping::notificationByIndex(i));
        return names;
    }
    // Returns a fresh copy of the current record. Changing the copy has no effect until it is
    // handed back with setOptions, and a copy taken earlier serves as the "before" in a
    // comparison.
    OptRec options()
    {
        OptRec rec;
        CurrentOptions::instance().getOptions(rec);
        return rec;
    }
    // Collects the texts of the alerts in the order shown. Nothing here clears the list, so within
    // one test the later checks see the earlier alerts too.
    std::vector<std::string> alertTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& a : mData.seams().alerts().shown())
            texts.push_back(a.text);
        return texts;
    }
    // Until the window has stored the frame its last move or resize left waiting, if any.
    void waitForTheFrameStore()
    {
        // qWaitFor keeps the event loop running, which lets the delayed store happen, and gives up
        // after ten seconds. The fatal assertion ends only this helper; the calling test goes on
        // to its own checks.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !mWindow.frameStorePending(); }, 10000));
    }

    // Plain ASCII, so the byte index from find() is also the text offset. The sentences start at
    // 0, 29, 52 and 89. "heron" and "lamps" occur once each, in the third and fourth sentence,
    // which makes the search results unambiguous.
    static constexpr const char* kText
        = "The river ran past the mill. The miller slept late. A heron waited by the weir for fish. "
          "Evening came and the lamps were lit one by one along the bank.";
    // Declared first and so destroyed last: the data folder and the seams outlive the window,
    // which is declared last and goes first.
    lumtest::TempDataFolder mData;
    std::string mStory;
    // Names of the key map's notifications in the order they were posted, added to by the
    // observers from the constructor.
    std::vector<std::string> mPosted;
    LumWindow mWindow;
};

TEST_F(ReadingWindowFrame, KeyPressesOnTheReadingWindowPostTheirFunctions)
{
    // One key press and the single notification it should cause.
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* posted; // nullptr: the key is not the key map's
    };
    // The D key appears with Control, with Shift Control and alone, so a match that ignored
    // modifiers would show up. Each of the two bar toggles is listed once, which leaves both bars
    // hidden at the end; listing one twice would bring its bar back and break the checks after the
    // loop.
    const Case cases[] = {
        {Qt::Key_D, Qt::ControlModifier, N::kToggleSliderViewNotification},
        {Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier, N::kToggleControlViewNotification},
        {Qt::Key_D, Qt::NoModifier, nullptr},
        {Qt::Key_Up, Qt::NoModifier, N::kFasterSpeedBarUnitNotification},
        {Qt::Key_Down, Qt::ControlModifier, N::kSlowerSpeedOneUnitNotification},
        {Qt::Key_Space, Qt::NoModifier, N::kToggleStopPlayNotification},
        {Qt::Key_Less, Qt::ShiftModifier, N::kPageBackNotification}, // Shift Comma
        {Qt::Key_Period, Qt::NoModifier, N::kBurstForwardNotification},
        {Qt::Key_Right, Qt::ShiftModifier, N::kManualForwardNotification},
        {Qt::Key_Left, Qt::NoModifier, N::kWordBackNotification},
        {Qt::Key_F5, Qt::NoModifier, nullptr},
    };
    for (const Case& c : cases) {
        mPosted.clear();
        mWindow.mainView()->setFocus();
        QTest::keyClick(mWindow.mainView(), c.key, c.modifiers);
        // The whole list is compared, not just its last entry, so a key that posts two functions
        // fails as well. For a key the map does not own, the expected list is empty.
        const std::vector<std::string> expected
            = c.posted ? std::vector<std::string> {c.posted} : std::vector<std::string> {};
        EXPECT_EQ(mPosted, expected) << QKeySequence(c.key | c.modifiers).toString().toStdString();
    }
    // The key map's toggles did their work on the real bars.
    EXPECT_FALSE(mWindow.sliderBar()->isVisible());
    EXPECT_FALSE(mWindow.controlBar()->isVisible());
}

// Each of these keys could mean something to the key map: on the display Space toggles play, Up
// raises the speed, S searches, Control B sets a bookmark and Shift Control D hides the control
// bar. With the focus in the field none of that may happen.
TEST_F(ReadingWindowFrame, KeysTypedInTheSearchFieldStayThere)
{
    QLineEdit* field = mWindow.searchWordField();
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("heron s"));
    QTest::keyClick(field, Qt::Key_Up);
    QTest::keyClick(field, Qt::Key_B, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    // The message is evaluated only when the expectation fails, which is when the list has an
    // entry, so front() is not called on an empty list.
    EXPECT_TRUE(mPosted.empty()) << mPosted.front();
    EXPECT_EQ(field->text(), QStringLiteral("heron s"));
    EXPECT_TRUE(mWindow.controlBar()->isVisible());

    // Return searches: the text goes on at the sentence that holds the word.
    field->setText(QStringLiteral("heron"));
    QTest::keyClick(field, Qt::Key_Return);
    const std::string text(kText);
    // "heron" itself is at 54, but the position must be 52, the start of the sentence "A heron
    // waited...".
    EXPECT_EQ(mWindow.mainView()->model().getStart(), static_cast<TextOffset>(text.find("A heron")));
    // The key map's search key does the same from the display.
    field->setText(QStringLiteral("lamps"));
    mWindow.mainView()->setFocus();
    QTest::keyClick(mWindow.mainView(), Qt::Key_S);
    // The list was not cleared after the typing above, so a single entry also shows that Return in
    // the field searched without posting a key map function.
    EXPECT_EQ(mPosted, std::vector<std::string> {N::kSentenceSearchNotification});
    EXPECT_EQ(mWindow.mainView()->model().getStart(), static_cast<TextOffset>(text.find("Evening")));
}

// Moves the view into the middle of a line, jumps with the slider, and compares the next seven
// chunks with those of a new model that starts at the landing point. Any zone or line position
// left over from before the jump would make the two lists differ.
TEST_F(ReadingWindowFrame, ASliderJumpInEyeTrainerShowsTheZonesOfReadingFromALinesStart)
{
    OptRec rec = options();
    rec.displayMode = DisplayModeRec {2, 1, 3, 0}; // Eye Trainer, three eye fixations a line
    CurrentOptions::instance().setOptions(rec);
    platform::NotificationCenter::instance().post(N::kOptionsUpdateNotification);
    // 300 words whose lengths run 1, 6, 3, 8, 5, 2, 7, 4 and repeat, with the letter changing from
    // word to word. That gives lines of varied breaks and chunks that can be told apart.
    std::string text;
    for (int i = 0; i < 300; ++i)
        text += std::string(static_cast<std::size_t>(1 + (i * 5) % 8), static_cast<char>('a' + i % 26)) + ' ';
    mWindow.loadTextBuffer(text, TextEncoding::MacRoman, mStory, 0);
    MainViewModel& model = mWindow.mainView()->model();
    // What the reader sees of seven chunks: their words, where they stand, the zone after each.
    const auto seen = [](MainViewModel& m, const std::function<void()>& step) {
        // Each entry is taken before the step, so the first describes where the model stands now.
        // The positions are cut to whole points, which keeps tiny fractions out of the comparison.
        // An entry looks like "bbbbbb@100,40 zone 2".
        std::vector<std::string> chunks;
        for (int i = 0; i < 7; ++i) {
            chunks.push_back(std::string(m.m_line[0].data()) + "@" + std::to_string(static_cast<int>(m.m_sX)) + ","
                + std::to_string(static_cast<int>(m.m_sY)) + " zone " + std::to_string(m.m_fixation));
            step();
        }
        return chunks;
    };
    const auto wordForward = [] { platform::NotificationCenter::instance().post(N::kWordForwardNotification); };
    // Takes four steps in any case and goes on while the zone is 1, because a jump from zone 1
    // could not reveal a zone that was wrongly kept. The assertion ends the test if twelve steps
    // have not been enough.
    for (int step = 0; step < 4 || model.m_fixation == 1; ++step) { // into the middle of a line
        ASSERT_LT(step, 12);
        wordForward();
    }

    SliderControlView* slider = mWindow.sliderControlView();
    // The click falls at x = 65 + 126 = 191, four tenths along a span of 315 points, and the
    // readout must then say 40.
    QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(65 + 315 * 4 / 10, slider->height() / 2));
    EXPECT_EQ(slider->percentRo()->text(), QStringLiteral("40"));
    // Read before seen() runs, since seen() moves the model on by seven chunks. It must be above
    // zero, or the cut text below would simply be the whole text and the jump would not be tested.
    const auto landed = static_cast<std::size_t>(model.getStart());
    ASSERT_GT(landed, 0u);
    const std::vector<std::string> afterJump = seen(model, wordForward);

    // The same words in a view of the same size and font that has shown nothing before.
    QtTextMeasurer measurer(*mWindow.mainView());
    CurrentOptionsSource source;
    MainViewModel fresh(measurer, &source);
    fresh.setFontAttribute(model.font());
    // The text is cut at the landing point and shown from position 0, so the new model starts with
    // the same word but has no earlier line or zone to carry over.
    fresh.initData(text.substr(landed), TextEncoding::MacRoman);
    fresh.setPosition(0);
    // This model is stepped by calling displayTextBurst directly: the posted word-forward
    // notification used above drives the window's model, not this one.
    EXPECT_EQ(afterJump, seen(fresh, [&fresh] {
        BurstCounts counts;
        std::int32_t delay = 0;
        std::int32_t letters = 0;
        bool newPage = false;
        fresh.displayTextBurst(counts, delay, letters, false, newPage);
    }));
}

// Takes the frames with both bars shown, hides the bars one after the other, and shows them again.
// The frames are compared exactly, so even a one-point drift in a round trip is caught.
TEST_F(ReadingWindowFrame, HidingAndShowingABarRestoresEveryFrameExactly)
{
    mWindow.setGeometry(120, 150, 820, 640);
    QApplication::processEvents();
    const QRect window = mWindow.frameGeometry();
    const QRect margin = mWindow.marginFrame()->geometry();
    const QRect slider = mWindow.sliderBar()->geometry();
    const QRect control = mWindow.controlBar()->geometry();
    const int viewHeight = mWindow.mainView()->height(); // inside the frame, below its handles
    EXPECT_EQ(control.height(), ReadingFrameLayout::kControlBarHeight);
    EXPECT_EQ(slider.height(), ReadingFrameLayout::kSliderBarHeight);
    // QRect::bottom() is the last row inside the rectangle, so one is added to get the row where
    // the next part has to begin. Margin frame, slider bar and control bar touch without gap or
    // overlap.
    EXPECT_EQ(slider.bottom() + 1, control.top());
    EXPECT_EQ(margin.bottom() + 1, slider.top());
    mWindow.grab().save(QStringLiteral("/tmp/frame-bars-shown.png"));

    QTest::mouseClick(mWindow.bottomControlButton(), Qt::LeftButton);
    EXPECT_FALSE(mWindow.controlBar()->isVisible());
    EXPECT_EQ(options().hideControls, 1);
    EXPECT_EQ(mWindow.frameGeometry(), window);
    // The 222 points freed by the control bar go to the margin frame: the slider bar slides down
    // by that much, the margin frame grows at its bottom edge only, and the outer window stays
    // put.
    EXPECT_EQ(mWindow.sliderBar()->geometry(), slider.translated(0, 222));
    EXPECT_EQ(mWindow.marginFrame()->geometry(), margin.adjusted(0, 0, 0, 222));
    EXPECT_EQ(mWindow.mainView()->height(), viewHeight + 222);
    mWindow.grab().save(QStringLiteral("/tmp/frame-control-hidden.png"));

    QTest::mouseClick(mWindow.topControlButton(), Qt::LeftButton);
    EXPECT_EQ(options().hideProgress, 1);
    // Both freed heights add up: 222 + 35 = 257 points more than at the start.
    EXPECT_EQ(mWindow.marginFrame()->geometry(), margin.adjusted(0, 0, 0, 222 + 35));
    mWindow.grab().save(QStringLiteral("/tmp/frame-bars-hidden.png"));

    // The control bar comes back first, so for a moment it is shown while the slider bar is
    // hidden, a combination that did not occur on the way out.
    QTest::mouseClick(mWindow.bottomControlButton(), Qt::LeftButton);
    QTest::mouseClick(mWindow.topControlButton(), Qt::LeftButton);
    EXPECT_EQ(mWindow.frameGeometry(), window);
    EXPECT_EQ(mWindow.marginFrame()->geometry(), margin);
    EXPECT_EQ(mWindow.sliderBar()->geometry(), slider);
    EXPECT_EQ(mWindow.controlBar()->geometry(), control);
    EXPECT_TRUE(mWindow.controlBar()->isVisible());
    EXPECT_EQ(options().hideControls, 0);
    EXPECT_EQ(options().hideProgress, 0);
}

// A bar passed in later must get the layout and visibility the first one had. The new widget has
// no parent; the window makes it a child of its central widget, and Qt then deletes it with that
// parent, so the test does not.
TEST_F(ReadingWindowFrame, ABarHandedOverTakesThePlaceholdersPlace)
{
    auto* bar = new QWidget;
    mWindow.setControlBar(bar);
    EXPECT_EQ(mWindow.controlBar(), bar);
    EXPECT_EQ(bar->parentWidget(), mWindow.centralWidget());
    EXPECT_EQ(bar->height(), ReadingFrameLayout::kControlBarHeight);
    // Qt does not show a child added to an already visible parent by itself, so the window has to
    // show the new bar explicitly.
    EXPECT_TRUE(bar->isVisible());
    mWindow.setControlViewHidden(true);
    EXPECT_FALSE(bar->isVisible());
}

TEST_F(ReadingWindowFrame, TheBarsFollowTheUsersOptions)
{
    OptRec rec = options();
    rec.hideProgress = 1;
    CurrentOptions::instance().setOptions(rec);
    // The post carries no record, so the changed options must be stored first for the window to
    // find them when it hears the announcement.
    platform::NotificationCenter::instance().post(N::kOptionsUpdateNotification);
    EXPECT_FALSE(mWindow.sliderBar()->isVisible());
    EXPECT_TRUE(mWindow.controlBar()->isVisible());
}

TEST_F(ReadingWindowFrame, TheFrameIsStoredOnceTheMoveHasEnded)
{
    const OptRec before = options();
    // The last step leaves the window at x = 200 + 40 = 240 and y = 230. The moves and the resize
    // are to end in one delayed store, so the record must still hold the old x right after the
    // events are processed.
    for (int step = 0; step < 5; ++step)
        mWindow.move(200 + 10 * step, 230);
    mWindow.resize(900, 700);
    QApplication::processEvents();
    EXPECT_EQ(options().windowX, before.windowX) << "not while the window moves";
    waitForTheFrameStore();
    const OptRec after = options();
    EXPECT_EQ(after.windowX, 240);
    EXPECT_EQ(after.windowY, 200); // from the top of the visible area, 30 points down
    // The frame's size: the window's with its title bar and borders.
    EXPECT_EQ(after.windowWidth, mWindow.frameGeometry().width());
    EXPECT_EQ(after.windowHeight, mWindow.frameGeometry().height());
    EXPECT_GE(after.windowWidth, 900);

    // Another window's moves are not the reading window's.
    QWidget other;
    other.show();
    other.move(10, 10);
    QApplication::processEvents();
    waitForTheFrameStore();
    // The whole record is compared, so a change to any option caused by the other window would
    // show, not only one to the frame.
    EXPECT_EQ(options(), after);

    // A move just before the program ends is kept too.
    mWindow.move(300, 330);
    // No events are processed between the move and cleanup(), so the delayed store has had no
    // chance to run; cleanup() has to write the waiting frame itself. The stored y is 330 - 30 =
    // 300.
    mWindow.cleanup();
    EXPECT_EQ(options().windowX, 300);
    EXPECT_EQ(options().windowY, 300);
}

TEST_F(ReadingWindowFrame, APresetsWindowSizeIsFittedToTheScreen)
{
    OptRec rec = options();
    rec.windowX = -1;
    rec.windowY = -1;
    rec.windowWidth = 1000;
    rec.windowHeight = 600;
    CurrentOptions::instance().setOptions(rec);
    platform::NotificationCenter::instance().post(N::kScreenSizeUpdateNotification);
    // With -1 for both coordinates the window is centred in the visible area: (1280 - 1000) / 2 =
    // 140 across, and (770 - 600) / 2 = 85 down from its top at 30.
    EXPECT_EQ(mWindow.frameGeometry(), QRect(140, 30 + 85, 1000, 600));
}

TEST_F(ReadingWindowFrame, TheReadingTimeIsKeptWithItsFractionAndTheReadoutsClearedAtLogon)
{
    // A value with a fraction is put into the prefs before initForUser reads it; a whole number
    // could not show that the fraction survives.
    CurrentPrefs::instance().setDoubleValue(12.75, PrefKeys::kReadTime);
    mPosted.clear();
    std::vector<std::string> readouts;
    for (const char* name :
        {N::kSetWordsPerMinuteNotification, N::kSetLastTraditionalNotification, N::kSetAverageActualNotification})
        mData.seams().observe(name, [&readouts](const platform::Notification& n) {
            // A notification without an object is recorded by its bare name, one with a number as
            // "name=number", so the comparison below covers order, names and values together.
            readouts.push_back(n.name + (n.object.isNone() ? "" : "=" + std::to_string(n.object.intValue())));
        });
    mWindow.initForUser();
    EXPECT_EQ(readouts,
        (std::vector<std::string> {std::string(N::kSetWordsPerMinuteNotification) + "=-1",
            std::string(N::kSetLastTraditionalNotification) + "=-1", N::kSetAverageActualNotification}));
    EXPECT_DOUBLE_EQ(mWindow.pacing().readTimeSeconds(), 12.75);

    // Half a second and a bit of reading, then the program ends.
    mWindow.pacing().receiveStartPlaying();
    // The seam's clock is moved by hand, by exactly half a second, so the sum is fixed: 12.75 +
    // 0.5 = 13.25. All three values are exact in binary.
    mData.seams().clock().advanceMicroseconds(500000);
    mWindow.pacing().tick();
    mWindow.pacing().receiveStopPlaying();
    mWindow.cleanup();

    // Kept in the user's "prefs" as seconds with their fraction.
    const platform::PlistReadResult prefs
        = platform::parsePropertyList(lumtest::readAll(mData.dataFolder() + "Users/Ann/prefs"));
    // The pointer leads into prefs.value, so prefs has to stay alive while it is used. An
    // unreadable file and a missing key both give a null pointer, which the assertion catches
    // before toReal().
    const platform::PlistValue* readTime = prefs.ok() ? prefs.value.find(PrefKeys::kReadTime) : nullptr;
    ASSERT_NE(readTime, nullptr);
    EXPECT_DOUBLE_EQ(readTime->toReal(), 13.25);
}

// Walks through the bookmark commands with no, one and two bookmarks and then with pasted text.
// The steps build on each other: the bookmarks set early are still counted at the end.
TEST_F(ReadingWindowFrame, ABookmarkIsSetAndGoneToFromTheKeys)
{
    const std::string text(kText);
    const auto miller = static_cast<std::int32_t>(text.find("The miller"));
    const auto evening = static_cast<std::int32_t>(text.find("Evening"));
    MainViewModel& view = mWindow.mainView()->model();
    view.setPosition(miller);
    // The answer has to be arranged before the key press, because the bookmark is expected to be
    // stored as soon as keyClick returns, so the dialog must be filled in and closed during that
    // call.
    lumtest::whenShown(mWindow.bookMarkNamePanel(), [this] {
        BookMarkNamePanel* panel = mWindow.bookMarkNamePanel();
        panel->nameEdit()->setText(QStringLiteral("Miller"));
        QTest::mouseClick(panel->okButton(), Qt::LeftButton);
    });
    mWindow.mainView()->setFocus();
    QTest::keyClick(mWindow.mainView(), Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(BookMarks::forCurrentUser().all(), (std::vector<BookMark> {{"Miller", mStory, miller}}));

    // With one bookmark, Shift Control B goes straight to it.
    view.setPosition(0);
    QTest::keyClick(mWindow.mainView(), Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(view.getStart(), miller);

    // With more, the user chooses.
    ASSERT_EQ(BookMarks::forCurrentUser().add("Lamps", mStory, evening), BookMarks::AddResult::Added);
    lumtest::whenShown(mWindow.gotoBookMarkPanel(), [this] {
        GotoBookMarkPanel* panel = mWindow.gotoBookMarkPanel();
        panel->bookmarkView()->setCurrentRow(1);
        panel->grab().save(QStringLiteral("/tmp/frame-goto-bookmark.png"));
        QTest::mouseClick(panel->okButton(), Qt::LeftButton);
    });
    QTest::keyClick(mWindow.mainView(), Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(view.getStart(), evening);
    // No alert so far, which lets the check at the end expect exactly the two from the pasted
    // text.
    EXPECT_TRUE(alertTexts().empty());

    // Pasted text has no file to keep a bookmark for.
    mWindow.loadTextFromClipboardBuffer("pasted words here", TextEncoding::Utf8);
    EXPECT_TRUE(mWindow.getClipboardStatus());
    // No answer is arranged for either key press here: both must end in the alert instead of
    // opening a panel.
    QTest::keyClick(mWindow.mainView(), Qt::Key_B, Qt::ControlModifier);
    QTest::keyClick(mWindow.mainView(), Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
    const std::string notLoaded = LumAlert::errorText(ErrorKeys::kTextNotLoaded);
    EXPECT_EQ(alertTexts(), (std::vector<std::string> {notLoaded, notLoaded}));
    EXPECT_EQ(BookMarks::forCurrentUser().all().size(), 2u);
}

TEST_F(ReadingWindowFrame, TheDisplayRecommendationStretchesTheRealWindow)
{
    // The visible area is replaced after the window has been built and shown, so the result below
    // holds only if the window asks the source again when it stretches.
    mWindow.setVisibleRectSource([] { return QRect(0, 22, 1024, 746); });
    mWindow.setGeometry(100, 122, 640, 480);
    QApplication::processEvents();
    OptRec rec = options();
    rec.displayMode = {2, 0, 2, 0}; // Eye Trainer, two words on a single line
    rec.font.size = 24;
    CurrentOptions::instance().setOptions(rec);
    // The answer is queued before the post, because the question is put while the notification is
    // being handled.
    mData.seams().alerts().answerNext(0); // Yes
    platform::NotificationCenter::instance().post(N::kDisplayRecommendationNotification);

    // Fatal, since the next line reads the first text.
    ASSERT_EQ(alertTexts().size(), 1u);
    EXPECT_NE(alertTexts()[0].find("   - Stretch screen width.\n"), std::string::npos);
    // The window now fills the visible area. Its y of 22 is that area's top, so the stored windowY
    // is 22 - 22 = 0, while the font went from 24 to 22.
    EXPECT_EQ(mWindow.frameGeometry(), QRect(0, 22, 1024, 746));
    EXPECT_EQ(options().font.size, 22);
    EXPECT_EQ(options().displayMode.modeOptNum, 3);
    EXPECT_EQ(options().windowWidth, 1024);
    EXPECT_EQ(options().windowY, 0);
}

TEST_F(ReadingWindowFrame, ToolTipsComeAndGoWithTheSwitchAndAreOffWhileTextPlays)
{
    auto& center = platform::NotificationCenter::instance();
    // Looks the expected text up in the same string table by its key, so a change of wording does
    // not break the test.
    const auto tip = [](const char* key) {
        return QString::fromStdString(platform::StringTables::instance().text(TooltipKeys::kTable, key));
    };
    center.post(N::kTurnOnToolTipsNotification, platform::NotificationObject::flag(true));
    EXPECT_EQ(mWindow.topControlButton()->toolTip(), tip(TooltipKeys::kTopControl));
    EXPECT_EQ(mWindow.bottomControlButton()->toolTip(), tip(TooltipKeys::kBottomControl));
    EXPECT_EQ(mWindow.searchWordField()->toolTip(), tip(TooltipKeys::kSearchSentence));
    // Without this check, a key missing from the table could give an empty text on both sides and
    // the comparisons above would pass for nothing.
    EXPECT_FALSE(mWindow.searchWordField()->toolTip().isEmpty());

    // The switch must be on in the prefs here, as the tips are expected to return by themselves
    // when play stops, without another post.
    ASSERT_TRUE(CurrentPrefs::instance().boolValue(PrefKeys::kTooltips));
    mWindow.pacing().receiveStartPlaying();
    EXPECT_TRUE(mWindow.topControlButton()->toolTip().isEmpty());
    EXPECT_TRUE(mWindow.searchWordField()->toolTip().isEmpty());
    mWindow.pacing().receiveStopPlaying();
    EXPECT_EQ(mWindow.topControlButton()->toolTip(), tip(TooltipKeys::kTopControl));

    center.post(N::kTurnOnToolTipsNotification, platform::NotificationObject::flag(false));
    EXPECT_TRUE(mWindow.bottomControlButton()->toolTip().isEmpty());
}

TEST_F(ReadingWindowFrame, TheTitleNamesTheUser)
{
    mWindow.setTitleLogon("Ann");
    EXPECT_EQ(mWindow.windowTitle().toStdString(), LumVersion::lumVersionString() + " (User - Ann)");
    // An empty name stands for nobody logged on: the title falls back to the version alone, with
    // no empty brackets.
    mWindow.setTitleLogon({});
    EXPECT_EQ(mWindow.windowTitle().toStdString(), LumVersion::lumVersionString());
}

} // namespace
