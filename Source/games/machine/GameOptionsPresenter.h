#pragma once

#include "core/lists/LumCat.h"
#include "games/records/GameOptionsRec.h"

#include <cstdint>
#include <string>
#include <vector>

/// The detail controls of the options sheet: enabled only at the custom level, and each
/// shown only for the games it matters to.
enum class GameOptionControl {
    HeightText,
    WidthText,
    HeightMenu,
    WidthMenu,
    NumWordsToFlashText,
    NumWordsToFlashMenu,
    RepeatWrongAnswerButton,
    QuestionTypeText,
    QuestionTypeMenu,
    FlashTextPositionText,
    FlashTextPositionMenu,
    AnswerTimeText, // the caption of the time field for Search/Scan (seconds)
    FlashAnswerTimeText, // the caption of the time field for games 1 to 4 (milliseconds)
    DelayResetTimeText,
    FlashAnswerTimeEdit,
    DelayResetTimeEdit,
    FlashAnswerTimeStepper,
    DelayResetTimeStepper,
};
inline constexpr int kGameOptionControlCount = 18;

/// The rules of a game's options sheet. The player picks one of the ten preset levels, which
/// fills in its values and locks the detail controls, or Custom (level 11), which unlocks
/// them; the text, screen colours and sound can be chosen at any level. The sheet holds the
/// values in its controls until the game reads them back after OK.
class GameOptionsPresenter final {
public:
    /// What the controls show: menu items, boxes and the two number fields.
    struct Controls {
        int textItem = 0; // the game's texts in list order
        int screenColorItem = 0; // 0 dark on white, 1 light on black
        bool enableSound = false;
        int levelCell = 0; // the selected level button 1 to 10; 0 none
        bool custom = false;
        int heightItem = 0; // heights 1 to 5
        int widthItem = 0; // widths 1 to 3
        int numWordsToFlashItem = 0; // 2 to 4 words
        bool repeatWrongAnswers = false;
        int questionTypeItem = 0; // 0 choices, 1 typed
        int textPositionItem = 0; // 0 centred, 1 at random
        std::int32_t flashField = 0; // milliseconds; seconds for Search/Scan
        std::int32_t delayField = 0; // milliseconds

        bool operator==(const Controls&) const = default;
    };

    // The bounds of the two fields and the steps of their steppers.
    static constexpr std::int32_t kFlashMin = 30;
    static constexpr std::int32_t kFlashMax = 5000;
    static constexpr std::int32_t kFlashStep = 10;
    static constexpr std::int32_t kSearchSecondsMin = 1;
    static constexpr std::int32_t kSearchSecondsMax = 60;
    static constexpr std::int32_t kSearchSecondsStep = 1;
    static constexpr std::int32_t kDelayMin = 500;
    static constexpr std::int32_t kDelayMax = 5000;
    static constexpr std::int32_t kDelayStep = 50;

    /// Prepares the sheet for a game (1 to 5) with its record's options and its texts.
    void initializeGame(std::int32_t game, const GameOptionsRec& options, const LumCat& list);
    /// Shows a record in the controls.
    void setGameOptions(const GameOptionsRec& options);
    /// Writes the controls' values into a record; its other fields stay as they are.
    void getGameOptions(GameOptionsRec& options) const;
    /// The options the sheet was prepared with, changed by what the controls hold.
    GameOptionsRec gameOptions() const;
    bool isDone() const { return m_bDone; }

    std::int32_t gameNumber() const { return m_nGameNumber; }
    const Controls& controls() const { return mControls; }
    /// The names of the text menu.
    const std::vector<std::string>& textNames() const { return mTextNames; }
    /// Whether the detail controls can be used (the custom level).
    bool detailEnabled() const { return mDetailEnabled; }
    bool isShown(GameOptionControl control) const;
    std::int32_t flashMin() const;
    std::int32_t flashMax() const;

    // What the player does.
    /// A level button, 1 to 10: that level's presets, the text, colours and sound kept.
    void levelButton(int level);
    void customButton();
    /// The game's defaults at level 1, its default text included (the first text when the
    /// default is missing).
    void setDefaults();
    /// A text chosen; for Search/Scan the search time is computed for it.
    void gameTextMenu(int item);
    void chooseScreenColor(int item) { mControls.screenColorItem = item; }
    void setEnableSound(bool on) { mControls.enableSound = on; }
    void chooseHeight(int item) { mControls.heightItem = item; }
    void chooseWidth(int item) { mControls.widthItem = item; }
    void chooseNumWordsToFlash(int item) { mControls.numWordsToFlashItem = item; }
    void chooseQuestionType(int item) { mControls.questionTypeItem = item; }
    void chooseTextPosition(int item) { mControls.textPositionItem = item; }
    void setRepeatWrongAnswers(bool on) { mControls.repeatWrongAnswers = on; }
    /// The steppers: steps of kFlashStep (kSearchSecondsStep) or kDelayStep, kept within bounds.
    void flashAnswerStepper(int steps);
    void delayResetStepper(int steps);
    /// A value typed into a field, brought into its bounds; a value equal to the field's is no edit.
    void flashAnswerEdit(std::int32_t value);
    void delayResetEdit(std::int32_t value);
    /// Brings the time field into its bounds, except a computed Search/Scan time above the
    /// field's top that the player left alone.
    void validateValues();
    void okButton();
    void cancelButton() { m_bDone = false; }

private:
    void enableChallengeBox(bool on) { mDetailEnabled = on; }
    /// Shows a Search/Scan time from a record, remembered exactly while the player leaves it.
    void showSearchTime(std::int32_t milliseconds);
    bool keepsComputedSearchTime() const;

    std::int32_t m_nGameNumber = 1;
    LumCat m_pTextFileList;
    std::vector<std::string> mTextNames;
    GameOptionsRec mOptions; // the record the sheet was prepared with
    Controls mControls;
    bool mDetailEnabled = false;
    std::int32_t mShownSearchTime = 0; // the milliseconds behind the field (Search/Scan)
    bool mFlashEdited = false;
    bool m_bDone = false;
};
