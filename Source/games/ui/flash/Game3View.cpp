/*
 * Alternates between painting a flashed text and showing child controls for the answer.
 * setFlashText stores the text and its place for paintEvent; setButtonDescriptions and
 * setDataEntry go idle, which takes the flash away, and show their controls. A click, a digit key
 * or Return ends in answer(), which posts the text and then clears the controls. An event filter
 * sees the keys of the answer controls first, so that the space bar still reaches the game while
 * an answer button has the focus.
 */
#include "games/ui/flash/Game3View.h"

#include "core/messages/NotificationNames.h"
#include "core/ui/files/ObjUtilsQt.h"
#include "games/ui/machine/GameViewColors.h"
#include "platform/events/NotificationCenter.h"
#include "platform/text/MacRoman.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

QString fromMacRoman(const platform::MacRomanText& text)
{
    return QString::fromStdString(platform::macRomanToUtf8(text));
}

QPushButton* answerControl(const QString& title, QWidget* parent)
{
    auto* button = new QPushButton(title, parent);
    // Tab reaches an answer, a click leaves the keys with the game; the view's filter keeps
    // the space bar for the game and lets Return press the focused answer.
    button->setFocusPolicy(Qt::TabFocus);
    button->setAutoDefault(false);
    return button;
}

bool isReturn(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

Game3View::Game3View(GameRandom& random, QWidget* parent)
    : QWidget(parent)
    , mDescriptionText(new QLabel(this))
    , mOKButton(answerControl(tr("OK"), this))
    , mAnswerEdit(new QLineEdit(this))
    , mRandom(random)
{
    setMinimumSize(600, 300);
    // paintEvent fills the whole rectangle, so Qt need not erase the background beforehand.
    setAttribute(Qt::WA_OpaquePaintEvent);
    mDescriptionText->setAlignment(Qt::AlignCenter);
    mDescriptionText->setTextFormat(Qt::PlainText);
    mDescriptionText->setWordWrap(true);
    QFont descriptionFont = mDescriptionText->font();
    descriptionFont.setPointSizeF(descriptionFont.pointSizeF() + 2);
    mDescriptionText->setFont(descriptionFont);
    mAnswerEdit->setMaxLength(254);
    mAnswerEdit->setMinimumWidth(260);
    mAnswerEdit->installEventFilter(this);

    auto* buttons = new QGridLayout;
    for (std::size_t i = 0; i < mAnswerButtons.size(); ++i) {
        mAnswerButtons[i] = answerControl(QString(), this);
        mAnswerButtons[i]->setMinimumWidth(200);
        // The row is i / 2 and the column i % 2: i = 2 gives row 1, column 0, so the third answer
        // begins the second row.
        buttons->addWidget(mAnswerButtons[i], static_cast<int>(i / 2), static_cast<int>(i % 2));
        // The answer comes from mAnswerTitles and not from the button's text, in which each
        // ampersand is doubled.
        connect(mAnswerButtons[i], &QPushButton::clicked, this, [this, i] { answer(mAnswerTitles[i]); });
        mAnswerButtons[i]->installEventFilter(this);
        // The keys 1 to 4, on the main keys or the keypad, choose the answers in reading order.
        const auto digit = static_cast<Qt::Key>(Qt::Key_1 + static_cast<int>(i));
        // A keypad digit carries a modifier of its own and would not match the plain key, so each
        // answer gets two shortcuts.
        for (const Qt::KeyboardModifier pad : {Qt::NoModifier, Qt::KeypadModifier}) {
            auto* shortcut = new QShortcut(QKeySequence(QKeyCombination(pad, digit)), this);
            shortcut->setContext(Qt::WindowShortcut);
            shortcut->setAutoRepeat(false);
            connect(shortcut, &QShortcut::activated, mAnswerButtons[i], [button = mAnswerButtons[i]] {
                // The shortcut belongs to the view and stays active while the button is hidden.
                // Without this test a digit would post an answer when no buttons are offered.
                if (button->isVisible())
                    button->click();
            });
        }
    }
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addLayout(buttons);
    buttonRow->addStretch();

    auto* entry = new QHBoxLayout;
    entry->addStretch();
    entry->addWidget(mAnswerEdit);
    entry->addWidget(mOKButton);
    entry->addStretch();
    // The field is read at the click, since answer() empties it afterwards.
    connect(mOKButton, &QPushButton::clicked, this, [this] { answer(mAnswerEdit->text()); });

    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(mDescriptionText);
    layout->addSpacing(8);
    layout->addLayout(buttonRow);
    layout->addLayout(entry);
    layout->addStretch();

    setFontAttribute();
    initialize();
}

void Game3View::initialize()
{
    // clearScreen() leaves the state alone, so a flash has to be ended here.
    m_state = kStateIdle;
    clearScreen();
}

void Game3View::clearScreen()
{
    // The focus is looked up before anything is hidden, because hiding a focused widget takes the
    // focus from it.
    const bool typing = mAnswerEdit->hasFocus()
        || std::any_of(mAnswerButtons.begin(), mAnswerButtons.end(), [](QPushButton* b) { return b->hasFocus(); });
    mDescriptionText->clear();
    for (QPushButton* button : mAnswerButtons)
        button->hide();
    mOKButton->hide();
    mAnswerEdit->clear();
    mAnswerEdit->hide();
    mAnswerEdit->setEnabled(false);
    // The focus is handed back only if an answer control held it; a focus elsewhere is not
    // disturbed.
    if (typing)
        window()->setFocus(); // the keys go back to the game
}

void Game3View::setOptions(const GameOptionsRec& options)
{
    // The colours are derived from this record, so it is stored before setFontAttribute() runs.
    m_GameOptions = options;
    setFontAttribute();
    update();
}

void Game3View::setFontAttribute()
{
    mFont = ObjUtilsQt::fontWithName(kFontName, kFontSize);
    mFont.setBold(true); // also where the system's stand-in for the face is a regular one
    mTextColor = GameViewColors::words(m_GameOptions);
    GameViewColors::colourLabel(mDescriptionText, mTextColor);
}

QColor Game3View::backgroundColor() const
{
    return GameViewColors::background(m_GameOptions);
}

QColor Game3View::textColor() const
{
    return mTextColor;
}

QPushButton* Game3View::answerButton(int index) const
{
    // Counted from 1 like the digit keys: button 3 is array entry 2, and an index outside 1 to 4
    // gives null.
    return index >= 1 && index <= 4 ? mAnswerButtons[static_cast<std::size_t>(index - 1)] : nullptr;
}

void Game3View::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), backgroundColor());
    if (m_state != kStateFlashing)
        return;
    painter.setFont(mFont);
    painter.setPen(mTextColor);
    const QFontMetricsF metrics(mFont);
    // The place counts upward from the bottom edge; the text's bottom is its descent.
    const double baseline = height() - m_textPos.y - metrics.descent();
    painter.drawText(QPointF(m_textPos.x, baseline), fromMacRoman(m_FlashText));
}

// Takes away just the flash; the description and the answer controls stay as they are.
void Game3View::idle()
{
    m_state = kStateIdle;
    update();
}

void Game3View::setFlashText(const platform::MacRomanText& text)
{
    // The cut comes before the measuring, so that the place is worked out for the text really
    // drawn.
    m_FlashText = text.cut(255);
    m_state = kStateFlashing;
    const QFontMetricsF metrics(mFont);
    const QString shown = fromMacRoman(m_FlashText);
    // Placed once for each flash. Repaints use the stored point, so a randomly placed text does
    // not jump.
    m_textPos = FlashPlacement::place(static_cast<float>(width()), static_cast<float>(height()),
        static_cast<float>(metrics.horizontalAdvance(shown)), static_cast<float>(metrics.height()),
        m_GameOptions.textPosition, mRandom);
    update();
}

void Game3View::setDescription(const std::string& text)
{
    mDescriptionText->setText(QString::fromStdString(text));
}

void Game3View::setButtonDescriptions(const std::array<platform::MacRomanText, 4>& titles)
{
    // Ends the flash first, so that the text cannot be read off while it is being asked for.
    idle();
    for (std::size_t i = 0; i < mAnswerButtons.size(); ++i) {
        mAnswerTitles[i] = fromMacRoman(titles[i]);
        // A title is shown as it stands: an "&" is no shortcut here.
        mAnswerButtons[i]->setText(QString(mAnswerTitles[i]).replace(QLatin1Char('&'), QLatin1String("&&")));
        mAnswerButtons[i]->show();
    }
}

void Game3View::setDataEntry()
{
    idle();
    mOKButton->show();
    // clearScreen() disables the field, and a disabled widget cannot take the focus, so this comes
    // before setFocus().
    mAnswerEdit->setEnabled(true);
    mAnswerEdit->show();
    mAnswerEdit->selectAll();
    mAnswerEdit->setFocus();
}

bool Game3View::eventFilter(QObject* watched, QEvent* event)
{
    const bool press = event->type() == QEvent::KeyPress;
    if (watched == mAnswerEdit && press && isReturn(static_cast<QKeyEvent*>(event)->key())) {
        // Return confirms the answer and goes no further: Done must not take it.
        mOKButton->click();
        return true;
    }
    auto* button = qobject_cast<QPushButton*>(watched);
    // Releases are caught along with presses, so the button sees neither half of a space bar or
    // Return stroke and cannot react to it by itself.
    if (button && (press || event->type() == QEvent::KeyRelease)
        && std::find(mAnswerButtons.begin(), mAnswerButtons.end(), button) != mAnswerButtons.end()) {
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        if (keyEvent->key() == Qt::Key_Space) {
            // The space bar starts and stops the game, wherever the focus is.
            if (press)
                QCoreApplication::sendEvent(window(), keyEvent);
            return true;
        }
        if (isReturn(keyEvent->key())) {
            // The focused answer, not the panel's default button.
            if (press && !keyEvent->isAutoRepeat())
                button->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Game3View::answer(const QString& text)
{
    platform::NotificationCenter::instance().post(
        NotificationNames::kReturnAnswerNotification, platform::NotificationObject::text(text.toStdString()));
    clearScreen();
}
