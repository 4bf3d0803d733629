#pragma once

#include "platform/text/MacRomanText.h"
#include "training/drillrun/DrillRunSeams.h"

#include <cstdint>
#include <string>

struct DrillEntry;

/// The dialogs and panels a course activity runs, each modally and ordered out afterwards:
/// the reading tips, the self-paced test, the drills' pre-session dialog and the paced
/// runner, and the games. The program's are the single instances the menu commands use
/// (CourseActivityDialogs); tests give fakes.
class CourseActivityPanels {
public:
    virtual ~CourseActivityPanels() = default;

    /// Shows a reading-tips text.
    virtual void showReadingTips(const platform::MacRomanText& text) = 0;
    /// Runs the self-paced test with the story file's text (the panel logs the score); true
    /// when the user cancelled it.
    virtual bool runSelfPacedTest(
        const platform::MacRomanText& story, const std::string& setName, const std::string& storyName)
        = 0;
    /// The pre-session dialog of session number (from 1) of the drill.
    virtual SessionChoice sessionDialog(const DrillEntry& drill, int session, const std::string& setName) = 0;
    /// Runs one drill session on the paced runner; true when the user cancelled it.
    virtual bool runSession(const SessionRun& run) = 0;
    /// Plays game 1 to 5 as a course activity with the text (a Mac Roman name), level and
    /// colours; true when the game was won. A game that cannot be readied answers false.
    virtual bool playGame(int game, const platform::MacRomanText& textFile, std::int16_t level, std::int32_t colors)
        = 0;
};
