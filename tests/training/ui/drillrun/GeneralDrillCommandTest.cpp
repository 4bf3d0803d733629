// The general drill command as the user meets it, from the Training menu through its chooser,
// the pre-session dialogs and the paced test screen, over a user's own accented drill, text
// and option sets: the chosen drill runs; the pre-session dialog takes Return as Begin and
// Escape as Abort whatever button was used before; a session that cannot run says why once
// and ends the drill.

#include "training/runner/TimedScreenTest.h"
#include "training/ui/drillrun/DrillCommands.h"
#include "training/ui/drillrun/DrillSessionInfoDetailPanel.h"
#include "training/ui/drillrun/DrillSessionInfoPanel.h"
#include "training/ui/drillrun/DrillSessionSpeedOverridePanel.h"
#include "training/ui/drillrun/SelectDrillPanel.h"
#include "training/ui/drillrun/SelectWarmupDrillPanel.h"
#include "training/ui/runner/TimedScreenTestPanel.h"

#include "app/LumControl.h"
#include "app/MenuLayout.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/messages/NotificationNames.h"
#include "core/settings/CurrentOptions.h"
#include "core/settings/CurrentPrefs.h"
#include "core/settings/PrefKeys.h"
#include "core/users/LumAdmin.h"
#include "platform/events/NotificationCenter.h"
#include "platform/files/FileSystem.h"
#include "platform/text/MacRoman.h"
#include "reading/ui/frame/LumWindow.h"
#include "support/DrillSetFixtures.h"
#include "support/GuiSteps.h"
#include "support/ModalScript.h"
#include "support/TempDir.h"
#include "training/drills/DrillSessionFiles.h"
#include "training/drills/DrillSessionFilesList.h"
#include "training/drilltexts/DrillFiles.h"
#include "training/ui/ComprehensionTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The user's own sets, with accents as a user names them: the drill set, the text set and its
// text, and the option set.
const std::string kDrillSet = "Zo\xC3\xAB's Drills";
const std::string kTextSet = "Caf\xC3\xA9";
const std::string kText = "Cr\xC3\xA8me";
const std::string kOptionSet = "\xC3\x89t\xC3\xA9";

// The same names as a drill session stores them (Mac Roman).
const std::string kTextSetField = "Caf\x8E";
const std::string kTextField = "Cr\x8Fme";
const std::string kOptionSetField = "\x83t\x8E";

DrillSessionRec sessionOf(const std::string& textSet, const std::string& text, const std::string& optSet)
{
    DrillSessionRec s;
    lumtest::putText(s.textSet, textSet);
    lumtest::putText(s.textName, text);
    lumtest::putText(s.optSet, optSet);
    lumtest::putText(s.optName, "One Word");
    s.speedType = 0;
    s.brsFactor = 1.0;
    s.unit = 0;
    return s;
}

DrillSessionRec goodSession()
{
    return sessionOf(kTextSetField, kTextField, kOptionSetField);
}

struct DrillOf {
    std::string name;
    std::vector<DrillSessionRec> sessions;
};

// Writes a drill set file of these drills, as the store keeps it.
void makeSet(const std::string& set, const std::vector<DrillOf>& drills)
{
    std::vector<DrillEntry> entries;
    for (const DrillOf& d : drills) {
        DrillEntry e;
        lumtest::putText(e.header.name, d.name);
        e.header.sessionCount = static_cast<std::int16_t>(d.sessions.size());
        e.sessions = d.sessions;
        entries.push_back(e);
    }
    ASSERT_EQ(platform::fs::writeFileAtomically(
                  DrillSessionFiles::getFilePath(set), DrillSessionFilesList::encodeDrills(entries)),
        0);
}

template<class T> T* child(QWidget* parent, const char* name)
{
    return parent->findChild<T*>(QString::fromLatin1(name));
}

void click(QWidget* parent, const char* button)
{
    QTest::mouseClick(child<QPushButton>(parent, button), Qt::LeftButton);
}

void clickBoxButton(QWidget* dialog, QDialogButtonBox::StandardButton which)
{
    QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(which), Qt::LeftButton);
}

// In the chooser: the set and the drill by name, then Begin.
void beginDrill(SelectDrillPanel* chooser, const std::string& set, const std::string& drill)
{
    auto* menu = child<QComboBox>(chooser, "mDrillSetMenu");
    menu->setCurrentIndex(menu->findText(QString::fromStdString(set)));
    auto* table = child<QListWidget>(chooser, "mDrillTextList");
    const QList<QListWidgetItem*> found = table->findItems(QString::fromStdString(drill), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << drill;
    table->setCurrentItem(found.front());
    click(chooser, "BeginButton");
}

// Once a case has run too long, closes every modal window that comes up until the case ends,
// so that a case that went wrong fails instead of waiting for ever.
class Watchdog final {
public:
    Watchdog()
    {
        mClock.start();
        QObject::connect(&mTimer, &QTimer::timeout, [this] {
            if (mClock.elapsed() < 15000)
                return;
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        mTimer.start(50);
    }

private:
    QTimer mTimer;
    QElapsedTimer mClock;
};

class GeneralDrillCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(lumtest::layOutDrillDataFolder(mData, kOptionSet));
        ASSERT_TRUE(DrillFiles::createDrillSet(kTextSet));
        ASSERT_TRUE(
            DrillFiles::saveDrillTextFile(kTextSet, kText, platform::MacRomanText("one two three four five six")));
        ASSERT_TRUE(LumAdmin::instance().logSelfScorePercent(90, 250, "Fruit", "Earlier"));
        makeSet("# Warm-up", {{"Warm A", {goodSession()}}});
        makeSet("# 2x Min Subvocalization", {{"Hidden", {goodSession()}}});
        makeSet("# 4 - Fluency With Voice", {{"Voice", {goodSession()}}});
        mControl = std::make_unique<LumControl>();
        ASSERT_TRUE(mControl->awakeFromNib());
        mControl->window()->show();
    }
    void TearDown() override { mControl.reset(); }

    const std::vector<platform::AlertRequest>& alerts() const { return mData.seams().alerts().shown(); }
    // The Training menu's item of the general drill command.
    QAction* drillsItem() const { return MenuLayout::findItem(mControl->menu(), {500}, 517); }
    static std::string errorText(const char* key, std::initializer_list<std::string> values)
    {
        return formatWithStrings(LumAlert::errorText(key), values);
    }
    // Runs the drill that choose begins through its first paced screen, cancelled at once, then
    // Begin of its second session, after beforeSecondBegin, which must stop the drill: its third
    // session never comes, the chooser does, and Done ends the command. Gives the screens shown.
    int runUntilTheSecondSessionStopsIt(
        const std::function<void(SelectDrillPanel*)>& choose, const std::function<void()>& beforeSecondBegin)
    {
        int runs = 0;
        lumtest::ModalScript script;
        script.then<SelectDrillPanel>(choose);
        script.then<DrillSessionInfoPanel>([](DrillSessionInfoPanel* info) { click(info, "mBeginDrillButton"); });
        script.then<TimedScreenTestPanel>([&](TimedScreenTestPanel* screen) {
            ++runs;
            QTimer::singleShot(0, screen, [screen] { screen->CancelButton(); });
        });
        script.then<DrillSessionInfoPanel>([&](DrillSessionInfoPanel* info) {
            beforeSecondBegin();
            click(info, "mBeginDrillButton");
        });
        script.then<SelectDrillPanel>([](SelectDrillPanel* c) { click(c, "DoneButton"); });
        script.start();
        const Watchdog watchdog;
        drillsItem()->trigger();
        EXPECT_TRUE(script.finished());
        return runs;
    }

    lumtest::TempDataFolder mData;
    std::unique_ptr<LumControl> mControl;
};

} // namespace

TEST_F(GeneralDrillCommandTest, TrainingMenuRunsTheDrillChosenInTheGeneralChooser)
{
    makeSet(kDrillSet, {{"First", {goodSession()}}, {"Second", {goodSession(), goodSession()}}});
    QAction* item = drillsItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Drills..."));
    EXPECT_TRUE(item->isEnabled());

    std::vector<QString> sets;
    std::vector<QString> sessionTexts;
    std::vector<QString> stories;
    bool windowHidden = false;
    lumtest::ModalScript script;
    script.then<SelectDrillPanel>([&](SelectDrillPanel* chooser) {
        windowHidden = !mControl->window()->isVisible();
        auto* menu = child<QComboBox>(chooser, "mDrillSetMenu");
        for (int i = 0; i < menu->count(); ++i)
            sets.push_back(menu->itemText(i));
        beginDrill(chooser, kDrillSet, "Second");
    });
    for (int session = 0; session < 2; ++session) {
        script.then<DrillSessionInfoPanel>([&](DrillSessionInfoPanel* info) {
            sessionTexts.push_back(child<QLabel>(info, "mDrillSessionTxt")->text());
            click(info, "mBeginDrillButton");
        });
        script.then<TimedScreenTestPanel>([&](TimedScreenTestPanel* screen) {
            stories.push_back(screen->storyText()->text());
            QTimer::singleShot(0, screen, [screen] { screen->CancelButton(); });
        });
    }
    script.then<SelectDrillPanel>([&](SelectDrillPanel* chooser) {
        // The drill after the one begun is offered next; Done ends the command.
        EXPECT_EQ(child<QListWidget>(chooser, "mDrillTextList")->currentRow(), 1) << "the last drill stays offered";
        EXPECT_EQ(child<QComboBox>(chooser, "mDrillSetMenu")->currentText(), QString::fromStdString(kDrillSet));
        click(chooser, "DoneButton");
    });
    script.start();
    const Watchdog watchdog;
    item->trigger();

    EXPECT_TRUE(script.finished());
    EXPECT_TRUE(windowHidden);
    EXPECT_TRUE(mControl->window()->isVisible());
    // Every drill set but the warm-up and the programs' own: the built-in voice drills and the
    // user's own set among them.
    EXPECT_EQ(
        sets, (std::vector<QString> {QStringLiteral("# 4 - Fluency With Voice"), QString::fromStdString(kDrillSet)}));
    EXPECT_EQ(sessionTexts, (std::vector<QString> {QStringLiteral("1 of 2"), QStringLiteral("2 of 2")}));
    const QString story = QString::fromStdString("Drill Text Set: " + kTextSet + ", Drill Text: " + kText);
    EXPECT_EQ(stories, (std::vector<QString> {story, story}));
    EXPECT_EQ(CurrentPrefs::instance().stringValue(PrefKeys::kLastDrillSet), kDrillSet);
    EXPECT_EQ(CurrentPrefs::instance().stringValue(PrefKeys::kLastDrill), "Second");
    EXPECT_TRUE(alerts().empty()) << alerts().front().text;
}

// A drill named with accents whose session's option has an accented name: the session runs
// that option, not the set's first, and the name line and the session details show every
// name as typed.
TEST_F(GeneralDrillCommandTest, AnAccentedDrillRunsItsAccentedOption)
{
    const std::string drill = "Caf\u00E9 cr\u00E8me \u2014 \u201Crapide\u201D";
    const std::string option = "\u00C9lan r\u00E1pido";
    OptRec rec;
    CurrentOptions::instance().getOptions(rec);
    rec.font.size = 11;
    CurrentOptions::instance().setOptions(rec);
    ASSERT_TRUE(lumtest::addCurrentOptionsToSet("Aaa Plain", kOptionSet)); // sorts before the accented one
    rec.font.size = 19;
    CurrentOptions::instance().setOptions(rec);
    ASSERT_TRUE(lumtest::addCurrentOptionsToSet(option, kOptionSet));
    DrillSessionRec session = goodSession();
    lumtest::putText(session.optName, platform::utf8ToMacRoman(option)->bytes());
    makeSet(kDrillSet, {{platform::utf8ToMacRoman(drill)->bytes(), {session}}});

    QString detailDrill;
    QString detailOption;
    QString story;
    std::int32_t fontSize = 0;
    lumtest::ModalScript script;
    script.then<SelectDrillPanel>([&](SelectDrillPanel* chooser) { beginDrill(chooser, kDrillSet, drill); });
    script.then<DrillSessionInfoPanel>([&](DrillSessionInfoPanel* info) {
        QTimer::singleShot(0, info, [info] { click(info, "mSessionDetailButton"); });
    });
    script.then<DrillSessionInfoDetailPanel>([&](DrillSessionInfoDetailPanel* detail) {
        QStringList texts;
        for (const QLabel* label : detail->findChildren<QLabel*>())
            texts << label->text();
        detailDrill = texts.filter(QString::fromStdString(drill)).value(0);
        detailOption = texts.filter(QString::fromStdString(option)).value(0);
        clickBoxButton(detail, QDialogButtonBox::Ok);
    });
    script.then<DrillSessionInfoPanel>([](DrillSessionInfoPanel* info) { click(info, "mBeginDrillButton"); });
    script.then<TimedScreenTestPanel>([&](TimedScreenTestPanel* screen) {
        story = screen->storyText()->text();
        fontSize = screen->runner().options().font.size;
        QTimer::singleShot(0, screen, [screen] { screen->CancelButton(); });
    });
    script.then<SelectDrillPanel>([](SelectDrillPanel* c) { click(c, "DoneButton"); });
    script.start();
    const Watchdog watchdog;
    drillsItem()->trigger();

    EXPECT_TRUE(script.finished());
    EXPECT_EQ(fontSize, 19) << "the session's own option, not the set's first";
    EXPECT_EQ(detailDrill, QString::fromStdString(drill));
    EXPECT_EQ(detailOption, QString::fromStdString(option));
    EXPECT_EQ(story, QString::fromStdString("Drill Text Set: " + kTextSet + ", Drill Text: " + kText));
    EXPECT_EQ(CurrentPrefs::instance().stringValue(PrefKeys::kLastDrill), drill);
    EXPECT_TRUE(alerts().empty()) << alerts().front().text;
}

namespace {

// What was used in the pre-session dialog before the key is pressed in it.
struct EarlierUse {
    const char* name;
    int sessionAtKey; // the session whose dialog gets the key
    std::function<void(lumtest::ModalScript&)> steps;
};

std::vector<EarlierUse> earlierUses()
{
    return {
        {"Abort Drill in the drill before", 1,
            [](lumtest::ModalScript& s) {
                s.then<DrillSessionInfoPanel>([](DrillSessionInfoPanel* info) { click(info, "mAbortButton"); });
                s.then<SelectDrillPanel>([](SelectDrillPanel* c) { beginDrill(c, kDrillSet, "Two"); });
            }},
        {"Session Details", 1,
            [](lumtest::ModalScript& s) {
                s.then<DrillSessionInfoPanel>([](DrillSessionInfoPanel* info) {
                    QTimer::singleShot(0, info, [info] { click(info, "mSessionDetailButton"); });
                });
                s.then<DrillSessionInfoDetailPanel>(
                    [](DrillSessionInfoDetailPanel* detail) { clickBoxButton(detail, QDialogButtonBox::Ok); });
            }},
        {"Set Manual Speed", 1,
            [](lumtest::ModalScript& s) {
                s.then<DrillSessionInfoPanel>([](DrillSessionInfoPanel* info) {
                    QTimer::singleShot(0, info, [info] { click(info, "mSetManualSpeedButton"); });
                });
                s.then<DrillSessionSpeedOverridePanel>(
                    [](DrillSessionSpeedOverridePanel* sheet) { clickBoxButton(sheet, QDialogButtonBox::Cancel); });
            }},
        {"Escape in the paced screen", 2,
            [](lumtest::ModalScript& s) {
                s.then<DrillSessionInfoPanel>([](DrillSessionInfoPanel* info) { click(info, "mBeginDrillButton"); });
                s.then<TimedScreenTestPanel>([](TimedScreenTestPanel* screen) {
                    QTimer::singleShot(0, screen, [screen] {
                        QTest::keyClick(
                            QApplication::focusWidget() ? QApplication::focusWidget() : screen, Qt::Key_Escape);
                    });
                });
            }},
    };
}

} // namespace

TEST_F(GeneralDrillCommandTest, ReturnBeginsAndEscapeAbortsWhateverWasUsedBefore)
{
    makeSet(kDrillSet, {{"Two", {goodSession(), goodSession()}}});
    for (const EarlierUse& use : earlierUses()) {
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
            SCOPED_TRACE(std::string(use.name) + (key == Qt::Key_Return ? ", then Return" : ", then Escape"));
            bool focused = false;
            bool begun = false;
            QString session;
            lumtest::ModalScript script;
            script.then<SelectDrillPanel>([](SelectDrillPanel* c) { beginDrill(c, kDrillSet, "Two"); });
            use.steps(script);
            script.then<DrillSessionInfoPanel>([&, key](DrillSessionInfoPanel* info) {
                session = child<QLabel>(info, "mDrillSessionTxt")->text();
                // The key goes where the keyboard is, as the user's would.
                QWidget* focus = QApplication::focusWidget();
                focused = QApplication::activeWindow() == info && focus && info->isAncestorOf(focus);
                QTest::keyClick(focused ? focus : info, key);
            });
            if (key == Qt::Key_Return) {
                script.then<TimedScreenTestPanel>([&](TimedScreenTestPanel* screen) {
                    begun = true;
                    QTimer::singleShot(0, screen, [screen] { screen->CancelButton(); });
                });
                if (use.sessionAtKey == 1)
                    script.then<DrillSessionInfoPanel>([](DrillSessionInfoPanel* info) { info->AbortDrillButton(); });
            }
            script.then<SelectDrillPanel>([](SelectDrillPanel* c) { click(c, "DoneButton"); });
            script.start();
            const Watchdog watchdog;
            drillsItem()->trigger();

            EXPECT_TRUE(script.finished());
            EXPECT_TRUE(focused) << "the dialog has the keyboard when it opens";
            EXPECT_EQ(session, QStringLiteral("%1 of 2").arg(use.sessionAtKey));
            EXPECT_EQ(begun, key == Qt::Key_Return);
        }
    }
}

namespace {

// A drill whose second session cannot run, between two that can.
struct Refusal {
    const char* drill;
    DrillSessionRec failing;
    bool clipboard;
    std::function<std::string(const std::string& dataFolder)> message;
};

} // namespace

TEST_F(GeneralDrillCommandTest, ASessionThatCannotRunSaysWhyOnceAndEndsTheDrill)
{
    const Refusal refusals[] = {
        {"Text removed", sessionOf(kTextSetField, "Gone", kOptionSetField), false,
            [](const std::string& data) {
                return "The file \"" + data + "DrillText/" + kTextSet + "/Gone.txt\" could not be found.";
            }},
        {"No text chosen", sessionOf(kTextSetField, "", kOptionSetField), false,
            [](const std::string&) { return errorText(ErrorKeys::kDrillSessionNoText, {"2"}); }},
        {"Text name refused", sessionOf(kTextSetField, "Notes/Old", kOptionSetField), false,
            [](const std::string&) {
                return errorText(ErrorKeys::kDrillSessionNameNotAllowed, {"2", "Notes/Old"});
            }},
        {"Text set refused", sessionOf("..", kTextField, kOptionSetField), false,
            [](const std::string&) {
                return errorText(ErrorKeys::kDrillSessionNameNotAllowed, {"2", ".."});
            }},
        {"Empty text", sessionOf(kTextSetField, "Blank", kOptionSetField), false,
            [](const std::string&) {
                return errorText(ErrorKeys::kDrillTextEmpty, {"Blank", kTextSet});
            }},
        {"Folder in the text's place", sessionOf(kTextSetField, "Folder", kOptionSetField), false,
            [](const std::string&) {
                return errorText(ErrorKeys::kDrillTextNotAFile, {"Folder", kTextSet});
            }},
        {"Named pipe in the text's place", sessionOf(kTextSetField, "Pipe", kOptionSetField), false,
            [](const std::string&) {
                return errorText(ErrorKeys::kDrillTextNotAFile, {"Pipe", kTextSet});
            }},
        {"No option set chosen", sessionOf(kTextSetField, kTextField, ""), false,
            [](const std::string&) { return errorText(ErrorKeys::kDrillSessionNoOptions, {"2"}); }},
        {"Option set removed", sessionOf(kTextSetField, kTextField, "Gone Options"), false,
            [](const std::string&) { return errorText(ErrorKeys::kCustomOptFileNotFound, {"Gone Options"}); }},
        {"Option set refused", sessionOf(kTextSetField, kTextField, "A/B"), false,
            [](const std::string&) {
                return errorText(ErrorKeys::kDrillSessionNameNotAllowed, {"2", "A/B"});
            }},
        {"Clipboard emptied", goodSession(), true,
            [](const std::string&) { return LumAlert::errorText(ErrorKeys::kClipboardEmpty); }},
    };
    ASSERT_TRUE(DrillFiles::saveDrillTextFile(kTextSet, "Blank", platform::MacRomanText("\r\n\t\r")));
    // Opening the pipe would wait for a writer that never comes, and hang the drill.
    ASSERT_TRUE(platform::fs::createFolders(DrillFiles::textPath(kTextSet, "Folder")));
    ASSERT_EQ(::mkfifo(DrillFiles::textPath(kTextSet, "Pipe").c_str(), 0666), 0);
    std::vector<DrillOf> drills;
    for (const Refusal& r : refusals)
        drills.push_back({r.drill, {goodSession(), r.failing, goodSession()}});
    makeSet(kDrillSet, drills);

    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.drill);
        mData.seams().alerts().clear();
        QApplication::clipboard()->setText(QStringLiteral("Text copied from a letter."));
        const int runs = runUntilTheSecondSessionStopsIt(
            [&](SelectDrillPanel* chooser) {
                child<QCheckBox>(chooser, "mUseClipboardCheck")->setChecked(r.clipboard);
                beginDrill(chooser, kDrillSet, r.drill);
            },
            [&] {
                if (r.clipboard)
                    QApplication::clipboard()->clear(); // emptied while the dialog was up
            });
        EXPECT_EQ(runs, 1);
        ASSERT_EQ(alerts().size(), 1u);
        EXPECT_EQ(alerts().front().text, r.message(mData.dataFolder()));
    }
}

// A data folder deep in the file system: the drill's own files are within reach, but the path
// of its text, which has a long name, is longer than any the program opens.
TEST_F(GeneralDrillCommandTest, ATextWhosePathIsTooLongSaysWhyOnceAndEndsTheDrill)
{
    const std::string longName(79, 'n');
    ASSERT_TRUE(DrillFiles::saveDrillTextFile(kTextSet, longName, platform::MacRomanText("far too deep")));
    // Folders of at most 200 bytes each, wherever the temporary folders are.
    std::string deep = mData.root().path();
    while (deep.size() < 940)
        deep += "/" + std::string(std::clamp<std::size_t>(940 - deep.size() - 1, 1, 200), 'd');
    ASSERT_TRUE(platform::fs::createFolders(deep));
    const std::string dataFolder = deep + "/Lumivarro";
    ASSERT_EQ(::symlink(mData.dataFolder().c_str(), dataFolder.c_str()), 0);
    mData.seams().setBundlePath(dataFolder + "/Lumivarro.app");
    const std::string textPath = dataFolder + "/DrillText/" + kTextSet + "/" + longName + ".txt";
    ASSERT_GT(textPath.size(), 1023u);
    ASSERT_LT((dataFolder + "/Drills3/" + kDrillSet + ".db").size(), 1000u) << "the drill itself is readable";

    DrillSessionRec tooDeep = goodSession();
    lumtest::putText(tooDeep.textName, longName);
    makeSet(kDrillSet, {{"Deep", {goodSession(), tooDeep, goodSession()}}});
    const int runs = runUntilTheSecondSessionStopsIt(
        [](SelectDrillPanel* chooser) { beginDrill(chooser, kDrillSet, "Deep"); }, [] {});
    EXPECT_EQ(runs, 1);
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(alerts().front().text, errorText(ErrorKeys::kDrillTextPathTooLong, {longName, kTextSet}));
}

// The warm-up drill looks at its first text before any dialog, to know whether it is a list of
// pictures: a named pipe there must neither keep it waiting nor go unsaid.
TEST_F(GeneralDrillCommandTest, AWarmupWhoseFirstTextIsANamedPipeSaysWhyOnceAndWaitsForNothing)
{
    ASSERT_EQ(::mkfifo(DrillFiles::textPath(kTextSet, "Pipe").c_str(), 0666), 0);
    makeSet("# Warm-up", {{"Piped", {sessionOf(kTextSetField, "Pipe", kOptionSetField), goodSession()}}});
    lumtest::ModalScript script;
    script.then<SelectWarmupDrillPanel>([](SelectWarmupDrillPanel* chooser) { chooser->BeginButton(); });
    // Its first session stops the drill: the chooser comes back, no paced screen.
    script.then<DrillSessionInfoPanel>([](DrillSessionInfoPanel* info) { click(info, "mBeginDrillButton"); });
    script.then<SelectWarmupDrillPanel>([](SelectWarmupDrillPanel* chooser) { chooser->DoneButton(); });
    script.start();
    const Watchdog watchdog;
    platform::NotificationCenter::instance().post(
        NotificationNames::kPerformMenuTaskNotification, platform::NotificationObject::integer(103));

    EXPECT_TRUE(script.finished());
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(alerts().front().text, errorText(ErrorKeys::kDrillTextNotAFile, {"Pipe", kTextSet}));
}
