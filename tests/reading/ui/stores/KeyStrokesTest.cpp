// Qt key events read as the key map's strokes, and the strokes of the default map reached
// through real key events.
#include "core/messages/NotificationNames.h"
#include "core/settings/StoreReporter.h"
#include "platform/events/NotificationCenter.h"
#include "reading/stores/KeyMapping.h"
#include "reading/ui/stores/QtKeyStrokes.h"
#include "support/TempDir.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Every key of the sheet's list by its shown name, against the Qt key it is on.
TEST(QtKeyStrokes, EveryListedKeyHasItsQtKey)
{
    const std::vector<std::pair<int, const char*>> keys = {{Qt::Key_A, "A"}, {Qt::Key_B, "B"}, {Qt::Key_C, "C"},
        {Qt::Key_D, "D"}, {Qt::Key_E, "E"}, {Qt::Key_F, "F"}, {Qt::Key_G, "G"}, {Qt::Key_H, "H"}, {Qt::Key_I, "I"},
        {Qt::Key_J, "J"}, {Qt::Key_K, "K"}, {Qt::Key_L, "L"}, {Qt::Key_M, "M"}, {Qt::Key_N, "N"}, {Qt::Key_O, "O"},
        {Qt::Key_P, "P"}, {Qt::Key_Q, "Q"}, {Qt::Key_R, "R"}, {Qt::Key_S, "S"}, {Qt::Key_T, "T"}, {Qt::Key_U, "U"},
        {Qt::Key_V, "V"}, {Qt::Key_W, "W"}, {Qt::Key_X, "X"}, {Qt::Key_Y, "Y"}, {Qt::Key_Z, "Z"},
        {Qt::Key_Period, "Period"}, {Qt::Key_Comma, "Comma"}, {Qt::Key_Space, "SpaceBar"}, {Qt::Key_F1, "F1"},
        {Qt::Key_F2, "F2"}, {Qt::Key_F3, "F3"}, {Qt::Key_F4, "F4"}, {Qt::Key_F5, "F5"}, {Qt::Key_F6, "F6"},
        {Qt::Key_F7, "F7"}, {Qt::Key_F8, "F8"}, {Qt::Key_Left, "Left Arrow"}, {Qt::Key_Right, "Right Arrow"},
        {Qt::Key_Down, "Down Arrow"}, {Qt::Key_Up, "Up Arrow"}};
    // The table has 26 letters, 3 other typing keys, 8 function keys and 4 arrows, 41 in all.
    // Comparing the sizes makes a key added to the list fail here until it gets its row above.
    ASSERT_EQ(keys.size(), static_cast<std::size_t>(KeyMapping::kKeyNameCount));
    for (const auto& [qtKey, name] : keys) {
        // Rows are found by name, so the table need not follow the list's order. -1 means not
        // found, as 0 is a valid row.
        int row = -1;
        for (int i = 0; i < KeyMapping::kKeyNameCount; ++i) {
            if (std::string(KeyMapping::descriptionByIndex(i)) == name)
                row = i;
        }
        // Has to stop the test, because the next line would otherwise look up row -1.
        ASSERT_GE(row, 0) << name;
        // Compares two independent routes to a key code, one from the Qt key and one from the row
        // of the list.
        EXPECT_EQ(QtKeyStrokes::virtualKeyCode(qtKey), KeyMapping::keyValueFromIndex(row)) << name;
    }
    // F9 is just past the last listed function key and Return is not listed, so neither gets a
    // code.
    EXPECT_EQ(QtKeyStrokes::virtualKeyCode(Qt::Key_F9), std::nullopt);
    EXPECT_EQ(QtKeyStrokes::virtualKeyCode(Qt::Key_Return), std::nullopt);
}

TEST(QtKeyStrokes, ModifiersComeFromTheEventState)
{
    // Shift with Comma arrives as Less on the US layout; Keypad does not change a key.
    const QKeyEvent shiftComma(QEvent::KeyPress, Qt::Key_Less, Qt::ShiftModifier);
    // The fields are the key code, then Shift, then Control. Less has to lead back to the comma
    // key's code, 43, or a stroke stored for Shift with Comma would never match.
    EXPECT_EQ(QtKeyStrokes::strokeOf(shiftComma), (KeyStroke {43, true, false}));
    const QKeyEvent controlD(QEvent::KeyPress, Qt::Key_D, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(QtKeyStrokes::strokeOf(controlD), (KeyStroke {2, false, true}));
    const QKeyEvent both(QEvent::KeyPress, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    // The two modifiers are read separately, and the key code stays the 2 of the stroke before.
    EXPECT_EQ(QtKeyStrokes::strokeOf(both), (KeyStroke {2, true, true}));
    const QKeyEvent altUp(QEvent::KeyPress, Qt::Key_Up, Qt::AltModifier);
    // A stroke has no place for Alt, so Alt with Up reads the same as Up alone.
    EXPECT_EQ(QtKeyStrokes::strokeOf(altUp), (KeyStroke {126, false, false}));
    const QKeyEvent enter(QEvent::KeyPress, Qt::Key_Enter, Qt::NoModifier);
    EXPECT_EQ(QtKeyStrokes::strokeOf(enter), std::nullopt);
}

TEST(QtKeyStrokes, KeyEventsReachTheDefaultMapsFunctions)
{
    lumtest::TempDir dir;
    // The user's folder is left empty, so the load below has no stored map to read and must still
    // succeed with the default one.
    dir.mkdir("Users/ann");
    struct Quiet final : StoreReporter {
        // Counts reports so that the end of the test can show that starting without a stored map
        // is not treated as an error.
        void report(const std::string&, const std::vector<std::string>&) override { ++reports; }
        int reports = 0;
    } reporter;
    KeyMapping map([&](const std::string& user) { return dir.path() + "/Users/" + user + "/"; }, reporter);
    ASSERT_TRUE(map.loadPrefsFileForUser("ann"));
    platform::NotificationCenter center;
    std::vector<std::string> posted;
    // Listens to every name in kAll and not just the expected ones, so a stroke that set off a
    // second function would show up too.
    for (const char* name : NotificationNames::kAll)
        center.addObserver(&posted, name, [&](const platform::Notification& n) { posted.push_back(n.name); });

    struct Press {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* note; // nullptr: the window keeps the key
    };
    // The pairs differ by Shift alone: D with Control reaches one function and with Shift added
    // another. Greater is the shifted Period, so it pages forward where Period goes forward by a
    // burst. Plain D has no function.
    const Press presses[] = {
        {Qt::Key_D, Qt::ControlModifier, NotificationNames::kToggleSliderViewNotification},
        {Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier, NotificationNames::kToggleControlViewNotification},
        {Qt::Key_Greater, Qt::ShiftModifier, NotificationNames::kPageForwardNotification},
        {Qt::Key_Period, Qt::NoModifier, NotificationNames::kBurstForwardNotification},
        {Qt::Key_Space, Qt::NoModifier, NotificationNames::kToggleStopPlayNotification},
        {Qt::Key_Right, Qt::ShiftModifier, NotificationNames::kManualForwardNotification},
        {Qt::Key_D, Qt::NoModifier, nullptr},
    };
    for (const Press& p : presses) {
        // The observers add to one shared list, so what an earlier key posted must be removed
        // first.
        posted.clear();
        const QKeyEvent event(QEvent::KeyPress, p.key, p.modifiers);
        const std::optional<KeyStroke> stroke = QtKeyStrokes::strokeOf(event);
        // Holds for plain D as well: the key has a stroke, and it is the map that finds no
        // function for it.
        ASSERT_TRUE(stroke.has_value());
        // The result tells whether the map used the key. It is true for the six strokes with a
        // function and false for plain D, which must also post nothing.
        EXPECT_EQ(map.keyPressed(stroke->keyCode, stroke->shift, stroke->control, center), p.note != nullptr);
        EXPECT_EQ(posted, p.note ? std::vector<std::string> {p.note} : std::vector<std::string> {});
    }
    EXPECT_EQ(reporter.reports, 0);
}

} // namespace
