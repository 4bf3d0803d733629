/*
 * Shows a speed knob between two step buttons and hands all input to the presenter, which decides
 * what a click or a drag means. Its changed hook leads back to refresh, which places the knob and
 * renews the tooltips. The track is painted up to the knob widget's own place, so refresh has to
 * move the knob before a paint can show the new state.
 */
#include "reading/ui/bars/SpeedControlView.h"

#include "core/messages/TooltipKeys.h"
#include "platform/text/StringTables.h"
#include "reading/bars/BarImages.h"
#include "reading/bars/SpeedControlPresenter.h"
#include "reading/ui/bars/BarPictures.h"
#include "reading/ui/bars/BarTrack.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>

namespace {

// The button belongs to parent, which deletes it. It takes no focus, so a click leaves the
// keyboard where it was.
QPushButton* symbolButton(QWidget* parent, const char* picture, QRect frame)
{
    auto* button = new QPushButton(parent);
    button->setIcon(BarPictures::picture(picture));
    button->setIconSize(BarPictures::size(picture));
    button->setGeometry(frame);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

SpeedControlView::SpeedControlView(OptionsStore& options, platform::NotificationCenter& center, QWidget* parent)
    : QWidget(parent)
    , mPresenter(std::make_unique<SpeedControlPresenter>(options, center))
{
    setObjectName(QStringLiteral("SpeedControlView"));
    setFixedSize(kWidth, kHeight);
    setFocusPolicy(Qt::NoFocus); // the display view keeps the keyboard for the reading keys
    // The bar fills all of itself, so nothing beneath it is painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The two frames mirror each other in the bar of 168 by 32: each 22 pixel button stands 3
    // pixels from its end, with 5 pixels above and below.
    mSpeedDown = symbolButton(this, BarImages::kSpeedDown, {3, 5, 22, 22});
    mSpeedUp = symbolButton(this, BarImages::kSpeedUp, {143, 5, 22, 22});
    mSpeedDown->setAccessibleName(tr("Slower"));
    mSpeedUp->setAccessibleName(tr("Faster"));
    connect(mSpeedDown, &QPushButton::clicked, this, [this] { mPresenter->speedDownButton(); });
    connect(mSpeedUp, &QPushButton::clicked, this, [this] { mPresenter->speedUpButton(); });
    mSliderKnob = new QLabel(this);
    mSliderKnob->setObjectName(QStringLiteral("mSliderKnob"));
    mSliderKnob->setPixmap(BarPictures::picture(BarImages::kSpeedKnob));
    mSliderKnob->setFixedSize(BarPictures::size(BarImages::kSpeedKnob));
    // Lets a press on the knob reach the bar, whose handlers do the dragging.
    mSliderKnob->setAttribute(Qt::WA_TransparentForMouseEvents);
    mSliderKnob->move(0, (kHeight - mSliderKnob->height()) / 2);
    // The hook is set before observing starts and after the buttons and knob exist, since refresh
    // touches all three.
    mPresenter->setChangedHook([this] { refresh(); });
    mPresenter->observe();
    refresh();
}

SpeedControlView::~SpeedControlView() = default;

void SpeedControlView::refresh()
{
    const SpeedControlPresenter& p = *mPresenter;
    BarTrack::moveKnob(
        *this, *mSliderKnob, p.knobX(), SpeedControlPresenter::kTrackStart, SpeedControlPresenter::kTrackEnd);
    // The knob is moved before this return, as it may change at every call while the tips seldom
    // do. The initial -1 matches neither state, so the first call goes on to set them.
    if (mShownToolTips == static_cast<int>(p.toolTipsOn()))
        return;
    mShownToolTips = static_cast<int>(p.toolTipsOn());
    const auto tip = [&p](SpeedControlPresenter::Button b) {
        return p.toolTipsOn() ? QString::fromStdString(
                   platform::StringTables::instance().text(TooltipKeys::kTable, SpeedControlPresenter::toolTipKey(b)))
                              : QString();
    };
    mSpeedDown->setToolTip(tip(SpeedControlPresenter::Button::SpeedDown));
    mSpeedUp->setToolTip(tip(SpeedControlPresenter::Button::SpeedUp));
}

void SpeedControlView::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    BarTrack::paintBar(p, rect(), event->rect());
    BarTrack::paintTrack(p, SpeedControlPresenter::kTrackStart, SpeedControlPresenter::kTrackEnd,
        static_cast<float>(mSliderKnob->x()), height());
}

void SpeedControlView::mousePressEvent(QMouseEvent* event)
{
    // Accepted for every button, so no press on the bar's ground reaches the parent, though only
    // the left one moves the knob.
    event->accept();
    if (event->button() == Qt::LeftButton)
        mPresenter->mouseDown(static_cast<float>(event->position().x()));
}

void SpeedControlView::mouseMoveEvent(QMouseEvent* event)
{
    // Asks for the held buttons, because button() names none during a move.
    if (event->buttons() & Qt::LeftButton)
        mPresenter->mouseDragged(static_cast<float>(event->position().x()));
}

void SpeedControlView::mouseReleaseEvent(QMouseEvent* event)
{
    // No position goes with the release: the last x the presenter gets is that of the press or the
    // latest drag.
    if (event->button() == Qt::LeftButton)
        mPresenter->mouseUp();
}
