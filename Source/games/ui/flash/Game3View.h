#pragma once

#include "games/flash/FlashAnswerView.h"
#include "games/flash/FlashPlacement.h"
#include "games/records/GameOptionsRec.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <string>

class GameRandom;
class QLabel;
class QLineEdit;
class QPushButton;

/// The drawing area of the Tachistoscope and Flash Card games: it flashes a text, centred or
/// at a random place, on a plain background (black on white, or yellow on black), shows the
/// question line and collects the answer from four answer buttons or from an answer field
/// with OK (Return confirms too). Every answer, an empty typed one included, is posted as
/// "ReturnAnswerNotification" with its text; then every answer control is hidden and emptied.
/// The game decides when to flash, when to ask and how to judge.
class Game3View final : public QWidget, public FlashAnswerView {
public:
    static constexpr std::int32_t kStateIdle = 0;
    static constexpr std::int32_t kStateFlashing = 3;
    static constexpr const char* kFontName = "Helvetica-Bold";
    static constexpr double kFontSize = 16;

    explicit Game3View(GameRandom& random, QWidget* parent = nullptr);

    /// Idle, with every answer control hidden.
    void initialize();
    /// Empties the description; hides the answer buttons and OK; empties, hides and disables
    /// the answer field.
    void clearScreen() override;
    /// The game's options: the colours and the placement of the flash.
    void setOptions(const GameOptionsRec& options);

    // What the game asks (FlashAnswerView).
    void setFlashText(const platform::MacRomanText& text) override;
    void setDescription(const std::string& text) override;
    void setButtonDescriptions(const std::array<platform::MacRomanText, 4>& titles) override;
    void setDataEntry() override;
    void idle() override;

    // For the tests.
    std::int32_t state() const { return m_state; }
    const platform::MacRomanText& flashText() const { return m_FlashText; }
    FlashPoint textPosition() const { return m_textPos; }
    QColor backgroundColor() const;
    const QFont& flashFont() const { return mFont; }
    QColor textColor() const;
    QLabel* descriptionText() const { return mDescriptionText; }
    QPushButton* okButton() const { return mOKButton; }
    QLineEdit* answerEdit() const { return mAnswerEdit; }
    /// Answer button 1 to 4.
    QPushButton* answerButton(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setFontAttribute();
    /// Hands the answer (UTF-8) to the game, then clears the controls.
    void answer(const QString& text);

    QLabel* mDescriptionText;
    QPushButton* mOKButton;
    QLineEdit* mAnswerEdit;
    std::array<QPushButton*, 4> mAnswerButtons {};
    std::array<QString, 4> mAnswerTitles; // the answers the buttons give
    platform::MacRomanText m_FlashText;
    std::int32_t m_state = kStateIdle;
    QFont mFont;
    QColor mTextColor;
    GameOptionsRec m_GameOptions {};
    FlashPoint m_textPos;
    GameRandom& mRandom;
};
