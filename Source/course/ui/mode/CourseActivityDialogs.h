#pragma once

#include "course/mode/CourseActivityPanels.h"

#include <functional>

class DrillSessionInfoPanel;
class GameBasePanel;
class ReadingTipsPanel;
class TimedReadTestPanel;
class TimedScreenTestPanel;

/// The program's panels of course activities: the home window's reading tips, and the
/// single instances of the self-paced test, the drills' pre-session dialog, the paced
/// runner and the game panels that the menu commands use too.
class CourseActivityDialogs final : public CourseActivityPanels {
public:
    /// The panel of game 1 to 5; nullptr when the game has none.
    using GamePanelSource = std::function<GameBasePanel*(int game)>;

    struct Panels {
        ReadingTipsPanel* readingTips = nullptr;
        TimedReadTestPanel* selfPacedTest = nullptr;
        DrillSessionInfoPanel* sessionInfo = nullptr;
        TimedScreenTestPanel* pacedRunner = nullptr;
        GamePanelSource games;
    };

    explicit CourseActivityDialogs(Panels panels);

    void showReadingTips(const platform::MacRomanText& text) override;
    bool runSelfPacedTest(
        const platform::MacRomanText& story, const std::string& setName, const std::string& storyName) override;
    SessionChoice sessionDialog(const DrillEntry& drill, int session, const std::string& setName) override;
    bool runSession(const SessionRun& run) override;
    bool playGame(int game, const platform::MacRomanText& textFile, std::int16_t level, std::int32_t colors) override;

private:
    Panels mPanels;
};
