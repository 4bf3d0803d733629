#pragma once

#include <QDialog>

#include <array>
#include <cstdint>
#include <memory>

class GameOptionsPresenter;
class LumCat;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QWidget;
enum class GameOptionControl;
struct GameOptionsRec;

/// The options sheet of a game, shown over its panel: the text, screen colours and sound,
/// the ten preset levels and Custom, and the detail controls that matter to the game. The
/// rules are GameOptionsPresenter's; the game reads the options back after OK. (This
/// header only names the records: moc cannot parse their field lists.)
class GameOptionsPanel final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GameOptionsPanel)

public:
    explicit GameOptionsPanel(QWidget* parent = nullptr);
    ~GameOptionsPanel() override;

    /// Prepares the sheet for a game with its record's options and its texts.
    void initializeGame(std::int32_t game, const GameOptionsRec& options, const LumCat& list);
    void setGameOptions(const GameOptionsRec& options);
    void getGameOptions(GameOptionsRec& options) const;
    /// The options the sheet was prepared with, as its controls now have them.
    GameOptionsRec gameOptions() const;
    bool isDone() const;
    const GameOptionsPresenter& presenter() const { return *mPresenter; }

    void LevelButton(int level);
    void CustomButton();
    void SetDefaults();
    void GameTextMenu(int item);
    void OKButton();
    void CancelButton();
    void reject() override { CancelButton(); }

    // For the tests.
    QComboBox* textListMenu() const { return mTextListMenu; }
    QComboBox* screenColorMenu() const { return mScreenColorMenu; }
    QCheckBox* enableSoundButton() const { return mEnableSoundButton; }
    QPushButton* levelButton(int level) const;
    QPushButton* customLevelButton() const { return mCustomLevelButton; }
    QComboBox* heightMenu() const { return mHeightMenu; }
    QComboBox* widthMenu() const { return mWidthMenu; }
    QComboBox* numWordsToFlashMenu() const { return mNumWordsToFlashMenu; }
    QComboBox* questionTypeMenu() const { return mQuestionTypeMenu; }
    QComboBox* flashTextPositionMenu() const { return mFlashTextPositionMenu; }
    QCheckBox* repeatWrongAnswerButton() const { return mRepeatWrongAnswerButton; }
    QSpinBox* flashAnswerTimeEdit() const { return mFlashAnswerTimeEdit; }
    QSpinBox* delayResetTimeEdit() const { return mDelayResetTimeEdit; }
    QPushButton* setDefaultsButton() const { return mSetDefaultsButton; }
    QPushButton* okButton() const { return mOkButton; }
    QPushButton* cancelButton() const { return mCancelButton; }
    /// The widget of a detail control (the field and its stepper are one widget).
    QWidget* control(GameOptionControl control) const;

private:
    void refresh();
    void commitFields();

    std::unique_ptr<GameOptionsPresenter> mPresenter;
    QCheckBox* mEnableSoundButton;
    QComboBox* mTextListMenu;
    QComboBox* mScreenColorMenu;
    std::array<QPushButton*, 10> mChallengeLevelButton {};
    QPushButton* mCustomLevelButton;
    QGroupBox* mChallengOptionsBox;
    QLabel* mHeightText;
    QLabel* mWidthText;
    QComboBox* mHeightMenu;
    QComboBox* mWidthMenu;
    QLabel* mNumWordsToFlashText;
    QComboBox* mNumWordsToFlashMenu;
    QCheckBox* mRepeatWrongAnswerButton;
    QLabel* mQuestionTypeText;
    QComboBox* mQuestionTypeMenu;
    QLabel* mFlashTextPositionText;
    QComboBox* mFlashTextPositionMenu;
    QLabel* mAnswerTimeText;
    QLabel* mFlashAnswerTimeText;
    QLabel* mDelayResetTimeText;
    QSpinBox* mFlashAnswerTimeEdit;
    QSpinBox* mDelayResetTimeEdit;
    QPushButton* mSetDefaultsButton;
    QPushButton* mOkButton;
    QPushButton* mCancelButton;
};
