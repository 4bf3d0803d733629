#pragma once

#include "core/files/TextEncoding.h"
#include "core/records/OptRec.h"
#include "training/drillrun/OverridePrefs.h"
#include "training/drills/DrillEntry.h"

#include <cstdint>
#include <optional>
#include <string>

/// What the pre-session dialog answers: Abort, and whether the manual-speed row was chosen.
struct SessionChoice {
    bool aborted = false;
    bool manual = false;
};

/// One session handed to the paced runner: a text with its encoding, or an image list (then
/// without options: the runner keeps those it holds), and the story line.
struct SessionRun {
    std::string text;
    TextEncoding encoding = TextEncoding::MacRoman;
    bool imageList = false;
    std::string imageSet;
    std::string imageFile;
    std::string storyLine;
    std::optional<OptRec> options;
};

/// What the drill runner asks of the program: the user's speeds, the dialogs, the texts, the
/// clipboard, the preset options and the paced runner. Set, text and option names are UTF-8
/// (the runner converts the sessions' Mac Roman fields). The program's own seams are Qt's; the
/// tests give fakes.
class DrillRunSeams {
public:
    virtual ~DrillRunSeams() = default;

    virtual std::int32_t brs() = 0;
    virtual std::int32_t goal() = 0;
    virtual OverridePrefs overridePrefs() = 0;
    /// Shows the pre-session dialog of session number (from 1) and answers the user's choice.
    virtual SessionChoice sessionDialog(const DrillEntry& drill, int session, const std::string& setName) = 0;
    /// A drill text's bytes (Mac Roman); none when it cannot be read: missing, its path too
    /// long, or no file in its place (the store has told the user why).
    virtual std::optional<std::string> drillText(const std::string& setName, const std::string& textName) = 0;
    virtual bool isImageList(const std::string& setName, const std::string& textName) = 0;
    /// The clipboard's text as UTF-8; none when the clipboard holds no text.
    virtual std::optional<std::string> clipboardText() = 0;
    /// The preset option record; none when it cannot be read (the user has been told).
    virtual std::optional<OptRec> presetOptions(const std::string& setName, const std::string& optionName) = 0;
    /// Runs one session modally; whether the user cancelled it does not matter to the drill.
    virtual void runSession(const SessionRun& run) = 0;
    /// A message or question (button type 0 OK, 1 Yes and No); answers 1 for the first button.
    virtual int alert(const std::string& text, int type) = 0;
    /// The user agreed to set a goal speed: "SetGoalSpeed" is posted.
    virtual void postSetGoal() = 0;
    /// The user agreed to take a self-paced test first.
    virtual void takeSelfPacedTest() = 0;
};
