/*
 * Draws a bar and turns input on it into calls on its presenter, which holds the state. A button
 * click goes to press, and left-button mouse positions on the bar go to mouseDown, mouseDragged
 * and mouseUp. The way back is the changed hook, which runs refresh to copy the presenter's
 * percent, knob position and tooltip switch into the child widgets. Painting reads the places of
 * those widgets and not the presenter, so what is painted follows the last refresh.
 */
#include "reading/ui/bars/SliderControlView.h"

#include "core/messages/TooltipKeys.h"
#include "platform/events/NotificationCenter.h"
#include "platform/text/StringTables.h"
#include "reading/bars/BarImages.h"
#include "reading/bars/SliderControlPresenter.h"
#include "reading/ui/bars/BarPictures.h"
#include "reading/ui/bars/BarTrack.h"
#include "reading/ui/bars/ReadoutLabel.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>

namespace {

using Button = SliderControlPresenter::Button;

// One row per button. The name is the untranslated source text: the constructor passes it to tr,
// so the context in QT_TRANSLATE_NOOP must stay the class name for the translation to be found.
struct ButtonPlace {
    Button button;
    const char* picture;
    const char* name;
    QRect frame;
};

// Play and stop left of the track; the steps and the bookmarks right of the percent.
const ButtonPlace kButtons[] = {
    {Button::Stop, BarImages::kStop, QT_TRANSLATE_NOOP("SliderControlView", "Stop"), {5, 5, 26, 25}},
    {Button::Play, BarImages::kPlay, QT_TRANSLATE_NOOP("SliderControlView", "Play"), {33, 5, 26, 25}},
    {Button::PageBack, BarImages::kPageBack, QT_TRANSLATE_NOOP("SliderControlView", "Page Back"), {442, 5, 25, 25}},
    {Button::PageForward, BarImages::kPageForward, QT_TRANSLATE_NOOP("SliderControlView", "Page Forward"),
        {520, 5, 25, 25}},
    {Button::WordBack, BarImages::kWordBack, QT_TRANSLATE_NOOP("SliderControlView", "Word Back"), {468, 5, 25, 25}},
    {Button::WordForward, BarImages::kWordForward, QT_TRANSLATE_NOOP("SliderControlView", "Word Forward"),
        {494, 5, 25, 25}},
    {Button::SetBookmark, BarImages::kSetBookmark, QT_TRANSLATE_NOOP("SliderControlView", "Set Bookmark"),
        {553, 5, 25, 25}},
    {Button::GotoBookmark, BarImages::kGotoBookmark, QT_TRANSLATE_NOOP("SliderControlView", "Go to Bookmark"),
        {579, 5, 25, 25}},
};

const QRect kPercentFrame {390, 6, 46, 23};

} // namespace

SliderControlView::SliderControlView(QWidget* parent)
    : SliderControlView(platform::NotificationCenter::instance(), parent)
{
}

SliderControlView::SliderControlView(platform::NotificationCenter& center, QWidget* parent)
    : QWidget(parent)
    , mPresenter(std::make_unique<SliderControlPresenter>(center))
{
    setObjectName(QStringLiteral("SliderControlView"));
    setFixedHeight(kHeight);
    // Takes the last row of the table as the rightmost button: its frame ends at 579 + 25 - 1 =
    // 603, which gives a minimum width of 611. A button added further right must become the row
    // read here.
    setMinimumWidth(kButtons[7].frame.right() + 8);
    setFocusPolicy(Qt::NoFocus); // the display view keeps the keyboard for the reading keys
    // The bar fills all of itself, so nothing beneath it is painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);

    mPercentRo = new ReadoutLabel(this);
    mPercentRo->setObjectName(QStringLiteral("mPercentRo"));
    mPercentRo->setGeometry(kPercentFrame);
    // Of a fixed size, a new percent asks the bar for no new layout.
    mPercentRo->setFixedSize(kPercentFrame.size());
    mPercentRo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The margin leaves 40 by 17 pixels of the 46 by 23 frame for the digits.
    mPercentRo->setMargin(3);
    mPercentRo->setAutoFillBackground(true);
    QPalette palette = mPercentRo->palette();
    // Window is the brush of a label's default background role, so this is the ground the digits
    // stand on.
    palette.setColor(QPalette::Window, QColor(14, 14, 17));
    palette.setColor(QPalette::WindowText, QColor(240, 242, 246));
    mPercentRo->setPalette(palette);
    QFont font = mPercentRo->font();
    font.setBold(true);
    mPercentRo->setFont(font);

    for (const ButtonPlace& b : kButtons) {
        auto* button = new QPushButton(this);
        button->setIcon(BarPictures::picture(b.picture));
        button->setIconSize(BarPictures::size(b.picture));
        button->setGeometry(b.frame);
        button->setFocusPolicy(Qt::NoFocus);
        button->setAccessibleName(tr(b.name));
        // Stored by the value of the enum, not by the row of the table, so each value must lie
        // within the eight places of mButtons.
        mButtons[static_cast<std::size_t>(b.button)] = button;
        // A copy for the lambda, which outlives this turn of the loop.
        const Button which = b.button;
        connect(button, &QPushButton::clicked, this, [this, which] { mPresenter->press(which); });
    }

    mSliderKnob = new QLabel(this);
    mSliderKnob->setObjectName(QStringLiteral("mSliderKnob"));
    mSliderKnob->setPixmap(BarPictures::picture(BarImages::kSliderKnob));
    mSliderKnob->setFixedSize(BarPictures::size(BarImages::kSliderKnob));
    // Presses on the knob fall through to the bar, so a drag that starts on it arrives in the
    // bar's own coordinates.
    mSliderKnob->setAttribute(Qt::WA_TransparentForMouseEvents);
    mSliderKnob->move(0, (kHeight - mSliderKnob->height()) / 2);

    // Comes after all children are made, because refresh uses every one of them, and before
    // observe, so that no change goes unheard. The last call shows the state the presenter starts
    // with.
    mPresenter->setChangedHook([this] { refresh(); });
    mPresenter->observe();
    refresh();
}

// Defined here, where the presenter's type is complete, as the unique_ptr needs to delete it; the
// header only declares that type.
SliderControlView::~SliderControlView() = default;

void SliderControlView::refresh()
{
    const SliderControlPresenter& p = *mPresenter;
    const QString percent = QString::number(p.percent());
    if (mPercentRo->text() != percent)
        mPercentRo->setText(percent);
    BarTrack::moveKnob(
        *this, *mSliderKnob, p.knobX(), SliderControlPresenter::kTrackStart, SliderControlPresenter::kTrackEnd);
    // Starts at -1, which equals neither 0 nor 1, so the first refresh sets the tips either way.
    // Later ones look up the texts only when the switch has turned.
    if (mShownToolTips != static_cast<int>(p.toolTipsOn())) {
        mShownToolTips = static_cast<int>(p.toolTipsOn());
        for (const ButtonPlace& b : kButtons) {
            const QString tip = p.toolTipsOn() ? QString::fromStdString(platform::StringTables::instance().text(
                                    TooltipKeys::kTable, SliderControlPresenter::toolTipKey(b.button)))
                                               : QString();
            mButtons[static_cast<std::size_t>(b.button)]->setToolTip(tip);
        }
    }
}

void SliderControlView::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    const QRect dirty = event->rect();
    // Has to cover the whole dirty area, since the opaque paint attribute means Qt clears nothing
    // first.
    BarTrack::paintBar(p, rect(), dirty);
    const QRect g = mPercentRo->geometry();
    if (BarTrack::touchesFrameAround(g, dirty)) {
        // The outline belongs to the bar and lies one pixel outside the label. drawRect reaches
        // one pixel further than the size it is given, so for a label over x 390 to 435 the line
        // runs at 389 and 436.
        p.setPen(QPen(Qt::lightGray, 1));
        p.drawRect(QRect(g.x() - 1, g.y() - 1, g.width() + 1, g.height() + 1));
    }
    BarTrack::paintTrack(p, SliderControlPresenter::kTrackStart, SliderControlPresenter::kTrackEnd,
        static_cast<float>(mSliderKnob->x()), height());
}

void SliderControlView::mousePressEvent(QMouseEvent* event)
{
    // Any button's press stops here instead of going on to the parent. Qt then sends the moves
    // that follow to this bar even outside it, so x may be negative or beyond the width.
    event->accept();
    if (event->button() == Qt::LeftButton)
        mPresenter->mouseDown(static_cast<float>(event->position().x()));
}

void SliderControlView::mouseMoveEvent(QMouseEvent* event)
{
    // A move event carries no button of its own, so the held ones are asked.
    if (event->buttons() & Qt::LeftButton)
        mPresenter->mouseDragged(static_cast<float>(event->position().x()));
}

void SliderControlView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        mPresenter->mouseUp(static_cast<float>(event->position().x()));
}
