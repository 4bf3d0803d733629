/*
 * Lays out the reading window's lower bar by fixed coordinates and keeps it in step with its
 * presenter. The presenter's changed hook runs refresh(), which compares each figure and picture
 * with what is on display and touches just those that differ; the time to the end passes through a
 * hold and a timer as well. Buttons, typed speeds and mouse releases go the other way, into the
 * presenter. Child widgets are placed with y growing downward, while the staircase and the
 * presenter's mouse input use y growing upward, so widgetRect(), widgetPoint() and
 * mouseReleaseEvent() convert between the two.
 */
#include "reading/ui/bars/ControlView.h"

#include "core/messages/TooltipKeys.h"
#include "platform/events/Clock.h"
#include "platform/events/NotificationCenter.h"
#include "platform/text/StringTables.h"
#include "reading/bars/ControlViewPresenter.h"
#include "reading/pacing/CurrentReadingAverages.h"
#include "reading/settings/CurrentOptionsStore.h"
#include "reading/speech/CurrentSpeechPreferences.h"
#include "reading/ui/bars/BarPictures.h"
#include "reading/ui/bars/ReadoutLabel.h"
#include "reading/ui/bars/SpeedControlView.h"
#include "reading/ui/bars/SpeedEntryField.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

namespace {

using Button = ControlViewPresenter::Button;

// The title is the untranslated source text, merely marked for the translation tools; build()
// passes it through tr() when it makes the button. The frame is in widget coordinates, y down.
struct ButtonPlace {
    Button button;
    const char* title;
    QRect frame;
};

// Placed in the three columns the drawn lines divide: manual timing, steps and bursts in the
// middle column, the resets beside their readouts on the right, the home button on the left.
const ButtonPlace kButtons[] = {
    {Button::ManualForward, QT_TRANSLATE_NOOP("ControlView", "Forward"), {262, 96, 60, 26}},
    {Button::ManualBack, QT_TRANSLATE_NOOP("ControlView", "Back"), {196, 96, 60, 26}},
    {Button::BurstRepeat, QT_TRANSLATE_NOOP("ControlView", "Repeat"), {196, 166, 60, 26}},
    {Button::BurstForward, QT_TRANSLATE_NOOP("ControlView", "Next"), {262, 166, 60, 26}},
    {Button::Wizard, QT_TRANSLATE_NOOP("ControlView", "Home Window"), {16, 148, 160, 26}},
    {Button::ResetTimer, QT_TRANSLATE_NOOP("ControlView", "Reset"), {584, 186, 48, 24}},
    {Button::ResetActualWPM, QT_TRANSLATE_NOOP("ControlView", "Reset"), {584, 80, 48, 24}},
    {Button::StartTimer, QT_TRANSLATE_NOOP("ControlView", "Start"), {196, 30, 60, 26}},
    {Button::StopTimer, QT_TRANSLATE_NOOP("ControlView", "Stop"), {262, 30, 60, 26}},
};

struct LabelPlace {
    const char* text;
    QRect frame;
};

const LabelPlace kLabels[] = {
    {QT_TRANSLATE_NOOP("ControlView", "Manual timing"), {196, 8, 126, 18}},
    {QT_TRANSLATE_NOOP("ControlView", "Manual steps"), {196, 74, 126, 18}},
    {QT_TRANSLATE_NOOP("ControlView", "Bursts"), {196, 144, 126, 18}},
    {QT_TRANSLATE_NOOP("ControlView", "Last speed (WPM)"), {338, 8, 142, 24}},
    {QT_TRANSLATE_NOOP("ControlView", "Times 250 WPM"), {338, 44, 142, 24}},
    {QT_TRANSLATE_NOOP("ControlView", "Average (WPM)"), {338, 80, 142, 24}},
    {QT_TRANSLATE_NOOP("ControlView", "Time to the end"), {338, 152, 142, 24}},
    {QT_TRANSLATE_NOOP("ControlView", "Reading time"), {338, 186, 142, 24}},
};

const QColor kLabelInk(200, 202, 212);
const QColor kReadoutInk(240, 242, 246);
const QColor kReadoutGround(14, 14, 17);

// Made on first use and never deleted, so bars built by the short constructor share one store that
// outlives them all. The two functions below work the same way.
OptionsStore& currentOptions()
{
    static auto* store = new CurrentOptionsStore;
    return *store;
}

SpeechPreferences& currentSpeech()
{
    static auto* prefs = new CurrentSpeechPreferences;
    return *prefs;
}

ReadingTotals& currentTotals()
{
    static auto* totals = new CurrentReadingAverages;
    return *totals;
}

// The colours are set as Window and WindowText because ReadoutLabel fills its ground and draws its
// figure from the palette roles, not from a style sheet.
QLabel* readout(QWidget* parent, const char* name, QRect frame, int pointSize)
{
    auto* label = new ReadoutLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(frame);
    // Of a fixed size, a readout's new figure asks the bar for no new layout.
    label->setFixedSize(frame.size());
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setAutoFillBackground(true);
    label->setMargin(3);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, kReadoutGround);
    palette.setColor(QPalette::WindowText, kReadoutInk);
    label->setPalette(palette);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSize(pointSize);
    label->setFont(font);
    return label;
}

QLabel* imageView(QWidget* parent, const char* name, QRect frame)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(frame);
    label->setAlignment(Qt::AlignCenter);
    // Clicks pass through to the bar, so a picture lying over it does not swallow a release meant
    // for the presenter.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

QLabel* caption(QWidget* parent, const QString& text, QRect frame, Qt::Alignment alignment, int pointSize)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(frame);
    label->setAlignment(alignment);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kLabelInk);
    label->setPalette(palette);
    QFont font = label->font();
    font.setPointSize(pointSize);
    label->setFont(font);
    return label;
}

} // namespace

ControlView::ControlView(QWidget* parent)
    : ControlView(currentOptions(), currentSpeech(), currentTotals(), platform::NotificationCenter::instance(), parent)
{
}

ControlView::ControlView(OptionsStore& options, SpeechPreferences& speech, ReadingTotals& totals,
    platform::NotificationCenter& center, QWidget* parent)
    : QWidget(parent)
    , mPresenter(std::make_unique<ControlViewPresenter>(options, speech, totals, center))
{
    // The widgets come first: the text table below copies their pointers, and refresh() writes to
    // them without a null check.
    build(options, center);
    mCompletionETA.label = mCompletionETARo;
    // The order is fixed by refresh(), which addresses these entries by index 0 to 6; a label
    // inserted here shifts the indexes there. The time to the end is absent because showHeld()
    // looks after it.
    mTexts = {ShownText {mTargetSpeedRo, {}}, ShownText {mLastActualWPMRo, {}}, ShownText {mLastTraditionalRo, {}},
        ShownText {mAverageActualWPMRo, {}}, ShownText {mReadTimerRo, {}}, ShownText {mSpeedLowLimitText, {}},
        ShownText {mSpeedHighLimitText, {}}};
    mCompletionETA.wake.setSingleShot(true);
    // A coarse timer may fire some percent early, before the hold is over; a precise one does not.
    mCompletionETA.wake.setTimerType(Qt::PreciseTimer);
    connect(&mCompletionETA.wake, &QTimer::timeout, this, [this] { refresh(); });
    mPresenter->setChangedHook([this] { refresh(); });
    mPresenter->observe();
    // The first call fills everything in: the remembered pictures start as null and the remembered
    // numbers as -1, and -1 equals neither 0 nor 1 for the tooltips.
    refresh();
}

// Defined here because the header only declares ControlViewPresenter, and unique_ptr needs the
// complete type to delete it.
ControlView::~ControlView() = default;

void ControlView::build(OptionsStore& options, platform::NotificationCenter& center)
{
    setObjectName(QStringLiteral("ControlView"));
    setFixedHeight(kHeight);
    setMinimumWidth(kMinimumWidth);
    setFocusPolicy(Qt::NoFocus); // the display view keeps the keyboard for the reading keys
    // The bar fills all of itself, so nothing beneath it is painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);

    mTargetSpeedRo = readout(this, "mTargetSpeedRo", {14, 10, 66, 28}, 15);
    // Has to follow the target speed readout, whose geometry, font, alignment and margin the field
    // copies.
    buildSpeedEntry();
    mTargetSpeedImage = imageView(this, "mTargetSpeedImage", {84, 14, 44, 20});
    mLightingBoltImage = imageView(this, "mLightingBoltImage", {130, 12, 24, 24});
    mFineTuneImage = imageView(this, "mFineTuneImage", {156, 12, 24, 24});
    mSpeedLowLimitText = caption(this, QString(), {12, 124, 70, 16}, Qt::AlignLeft | Qt::AlignVCenter, 9);
    mSpeedHighLimitText = caption(this, QString(), {106, 124, 70, 16}, Qt::AlignRight | Qt::AlignVCenter, 9);
    mSpeedLowLimitText->setObjectName(QStringLiteral("mSpeedLowLimitText"));
    mSpeedHighLimitText->setObjectName(QStringLiteral("mSpeedHighLimitText"));
    mSpeedControlView = new SpeedControlView(options, center, this);
    mSpeedControlView->move(10, 182);

    mLastActualWPMRo = readout(this, "mLastActualWPMRo", {486, 8, 90, 24}, 12);
    mLastTraditionalRo = readout(this, "mLastTraditionalRo", {486, 44, 90, 24}, 12);
    mAverageActualWPMRo = readout(this, "mAverageActualWPMRo", {486, 80, 90, 24}, 12);
    mCompletionETARo = readout(this, "mCompletionETARo", {486, 152, 90, 24}, 12);
    mReadTimerRo = readout(this, "mReadTimerRo", {486, 186, 90, 24}, 12);

    for (const LabelPlace& l : kLabels) {
        // The x of the frame tells the two kinds of caption apart: those at 196 are small headings
        // sitting on the bottom of their frames, those at 338 are larger and centred on the height
        // of the readout beside them.
        const bool group = l.frame.x() < 330;
        caption(this, tr(l.text), l.frame, group ? Qt::AlignLeft | Qt::AlignBottom : Qt::AlignLeft | Qt::AlignVCenter,
            group ? 9 : 10);
    }
    for (const ButtonPlace& b : kButtons) {
        auto* button = new QPushButton(tr(b.title), this);
        button->setGeometry(b.frame);
        button->setFocusPolicy(Qt::NoFocus);
        // The enumerator's value is the index, so values must stay within the array's 9 places;
        // refresh() and button() find the buttons the same way.
        mButtons[static_cast<std::size_t>(b.button)] = button;
        const Button which = b.button;
        connect(button, &QPushButton::clicked, this, [this, which] { mPresenter->press(which); });
    }
}

void ControlView::buildSpeedEntry()
{
    // Over the readout and dressed as it, so that typing seems to happen in the readout itself.
    mSpeedEntry = new SpeedEntryField(this);
    mSpeedEntry->setGeometry(mTargetSpeedRo->geometry());
    mSpeedEntry->setFont(mTargetSpeedRo->font());
    mSpeedEntry->setAlignment(mTargetSpeedRo->alignment());
    mSpeedEntry->setTextMargins(mTargetSpeedRo->margin(), 0, mTargetSpeedRo->margin(), 0);
    QPalette palette = mSpeedEntry->palette();
    palette.setColor(QPalette::Base, kReadoutGround);
    palette.setColor(QPalette::Text, kReadoutInk);
    mSpeedEntry->setPalette(palette);
    connect(mSpeedEntry, &SpeedEntryField::confirmed, this, &ControlView::confirmSpeedEntry);
    connect(mSpeedEntry, &SpeedEntryField::escapePressed, this, [this] { endSpeedEntry(true); });
    // Storing a speed can put a message over the window, which takes the keyboard from the field.
    // Ignoring that loss keeps the field open for correcting the number. At other times the user
    // has gone elsewhere, so the entry closes without calling the keyboard back.
    connect(mSpeedEntry, &SpeedEntryField::left, this, [this] {
        if (!mConfirmingSpeed)
            endSpeedEntry(false);
    });
}

// The flag covers just the call to typeSpeed(), during which the field may lose the keyboard. A
// refused speed reopens the field with the number the presenter returned; a stored one closes it
// and hands the keyboard back.
void ControlView::confirmSpeedEntry(const QString& text)
{
    mConfirmingSpeed = true;
    const ControlViewPresenter::TypedSpeed typed = mPresenter->typeSpeed(text.toStdString());
    mConfirmingSpeed = false;
    if (!typed.stored) {
        // Told why; the number stays for correcting, or for Escape.
        mSpeedEntry->begin(QString::number(typed.value));
        return;
    }
    endSpeedEntry(true);
}

// isHidden() tells of the field's own state, not of its ancestors', so an open entry still ends
// when the window itself is not showing. The nested call made while hiding stops at this test, so
// speedEntryEnded is emitted at most once for an entry.
void ControlView::endSpeedEntry(bool handBack)
{
    // Hiding the field moves the keyboard away from it, which ends the entry once more.
    if (mSpeedEntry->isHidden())
        return;
    mSpeedEntry->hide();
    if (handBack)
        emit speedEntryEnded();
}

// Runs from the constructor, from the presenter's hook and from the wake timer. It reads
// everything afresh from the presenter, so calling it again without a change does no harm.
void ControlView::refresh()
{
    const ControlViewPresenter& p = *mPresenter;
    showText(mTexts[0], p.targetSpeed());
    showText(mTexts[1], p.lastActualWPM());
    showText(mTexts[2], p.lastTraditional());
    showText(mTexts[3], p.averageActualWPM());
    showHeld(mCompletionETA, p.completionETA());
    // The engine counts the reading time in whole seconds: it changes once a second anyway.
    showText(mTexts[4], p.readTimer());
    showText(mTexts[5], p.speedLowLimit());
    showText(mTexts[6], p.speedHighLimit());
    showPicture(mLightingBoltImage, mShownLightingBolt, p.lightingBoltImage());
    showPicture(mFineTuneImage, mShownFineTune, p.fineTuneImage());
    showPicture(mTargetSpeedImage, mShownTargetSpeedImage, p.targetSpeedImage());
    if (mShownToolTips != static_cast<int>(p.toolTipsOn())) {
        mShownToolTips = static_cast<int>(p.toolTipsOn());
        for (const ButtonPlace& b : kButtons) {
            // With tooltips off the empty string removes the tip set earlier.
            const QString tip = p.toolTipsOn() ? QString::fromStdString(platform::StringTables::instance().text(
                                    TooltipKeys::kTable, ControlViewPresenter::toolTipKey(b.button)))
                                               : QString();
            mButtons[static_cast<std::size_t>(b.button)]->setToolTip(tip);
        }
    }
    // The bar itself draws only lines, frames and the staircase; of these only the staircase
    // changes.
    if (mShownSpeedBarIndex != p.speedBarIndex()) {
        mShownSpeedBarIndex = p.speedBarIndex();
        update(staircaseRect());
    }
}

void ControlView::showText(ShownText& label, const std::string& text)
{
    // A label starts empty, as its shown text does.
    if (label.shown == text)
        return;
    label.shown = text;
    label.label->setText(QString::fromStdString(text));
}

// Shows the text at once if the hold allows it, otherwise leaves the old figure and sets a timer.
// The held text is not kept here: when the timer fires, refresh() asks the presenter again and so
// offers the newest figure.
void ControlView::showHeld(HeldReadout& readout, const std::string& text)
{
    // The figure has come back to the one on display, so nothing is waiting any more and the
    // pending wake is dropped.
    if (readout.shown == text) {
        readout.hold.settled();
        readout.wake.stop();
        return;
    }
    const std::int64_t now = platform::clock().microseconds();
    if (readout.hold.offer(now, mPresenter->playing())) {
        readout.wake.stop();
        readout.shown = text;
        readout.label->setText(QString::fromStdString(text));
        return;
    }
    // With 500400 microseconds left, (500400 + 999) / 1000 gives 501 ms; plain division would give
    // 500 and wake 400 microseconds too soon. A hold already over gives 0.
    if (const auto due = readout.hold.dueAt()) {
        // Rounded up, so that the hold is over when the wake comes.
        const std::int64_t waitMs = (std::max<std::int64_t>(*due - now, 0) + 999) / 1000;
        // A running wake is left alone; restarting it with each new figure is needless, since it
        // already ends with the hold.
        if (!readout.wake.isActive())
            readout.wake.start(static_cast<int>(waitMs));
    }
}

// Names are compared by address, not by their characters. An equal name at another address merely
// sets the pixmap again, but a buffer rewritten in place would go unnoticed, so the presenter has
// to hand out constant strings.
void ControlView::showPicture(QLabel* image, const char*& shown, const char* picture)
{
    if (shown == picture)
        return;
    shown = picture;
    image->setPixmap(BarPictures::picture(picture));
}

// In the bar of height 222, a rectangle at y 10 and 30 high has its top at 222 - 10 - 30 = 182.
QRectF ControlView::widgetRect(float x, float y, float width, float height) const
{
    // The bar's coordinates grow upward from its lower edge.
    return {x, static_cast<qreal>(this->height()) - y - height, width, height};
}

QRect ControlView::staircaseRect() const
{
    const auto& frame = ControlViewPresenter::kStaircaseFrame;
    // Rounded outward to whole pixels, so that partly covered edge pixels are repainted too.
    return widgetRect(frame.x, frame.y, frame.width, frame.height).toAlignedRect();
}

QPoint ControlView::widgetPoint(float x, float y) const
{
    return QPointF(x, static_cast<qreal>(height()) - y).toPoint();
}

void ControlView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    const qreal w = width();
    const qreal h = height();
    // The opaque attribute set in build() means Qt clears nothing beforehand, so this fill has to
    // cover the whole widget.
    p.fillRect(rect(), BarPictures::barColor());

    // The three columns.
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(QPointF(188, 0), QPointF(188, h));
    p.drawLine(QPointF(328, 0), QPointF(328, h));
    // At height 222 these lines lie at y 144, from the middle column to the right edge, and at y
    // 67 in the middle column alone, just above the captions for bursts and manual steps.
    p.drawLine(QPointF(188, h - 78), QPointF(w, h - 78));
    p.drawLine(QPointF(188, h - 155), QPointF(328, h - 155));

    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    // A pen of width 1 draws a rectangle one pixel wider and higher than its size, hence the - 1:
    // at width 640 this frame covers columns 0 to 639 and the next one 1 to 638.
    p.drawRect(QRect(0, 0, width() - 1, height() - 1));
    p.drawRect(QRect(1, 1, width() - 3, height() - 3));

    p.setPen(QPen(Qt::lightGray, 1));
    for (const QLabel* r :
        {mTargetSpeedRo, mLastActualWPMRo, mLastTraditionalRo, mAverageActualWPMRo, mCompletionETARo, mReadTimerRo}) {
        const QRect g = r->geometry();
        // The frame lies just outside the label, which would otherwise paint over it: for columns
        // 14 to 79 of the target speed it runs from 13 to 80.
        p.drawRect(QRect(g.x() - 1, g.y() - 1, g.width() + 1, g.height() + 1));
    }

    // The staircase on its background.
    const auto& frame = ControlViewPresenter::kStaircaseFrame;
    p.setPen(QPen(QColor(52, 53, 60), 1));
    p.setBrush(QColor(33, 33, 37));
    // One less in each direction for the same reason, so the outline stays inside staircaseRect(),
    // the area refresh() repaints.
    p.drawRect(widgetRect(frame.x, frame.y, frame.width - 1, frame.height - 1));
    for (int k = 0; k < 20; ++k) {
        // Pictures are numbered from 1 to 20, but heights and places from 0 to 19.
        const QPixmap bar = BarPictures::picture(mPresenter->barImage(k + 1));
        const QRectF place
            = widgetRect(ControlViewPresenter::kStaircaseLeft + ControlViewPresenter::kStaircaseBarWidth * k,
                ControlViewPresenter::kStaircaseBase, ControlViewPresenter::kStaircaseBarWidth,
                static_cast<float>(ControlViewPresenter::barHeight(k)));
        // The whole picture is stretched to the step's place, so its own size does not matter.
        p.drawPixmap(place, bar, QRectF(QPointF(0, 0), QSizeF(bar.size())));
    }
}

void ControlView::mousePressEvent(QMouseEvent* event)
{
    event->accept(); // so that the release comes here
    // The field starts with the figure on display. The bar still receives the release of this
    // click and passes it to the presenter.
    if (event->button() == Qt::LeftButton && mTargetSpeedRo->geometry().contains(event->position().toPoint()))
        mSpeedEntry->begin(mTargetSpeedRo->text());
}

void ControlView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPointF at = event->position();
    // The inverse of widgetPoint(): a release 200 below the top of the 222 high bar is reported as
    // y 22.
    mPresenter->mouseUp(static_cast<float>(at.x()), static_cast<float>(height() - at.y()));
}
