/*
 * Frames a content widget and lets two handles in a strip above it be dragged to set the text
 * column. Mouse presses, drags and releases go to the presenter as plain coordinates, and when it
 * reports a change through its hook, the handles are moved to the places it computes. On a resize
 * the presenter learns the new width before the content is laid out, because the content reads its
 * column from that same presenter through marginFrame().
 */
#include "reading/ui/bars/BorderView.h"

#include "platform/events/NotificationCenter.h"
#include "reading/bars/BarImages.h"
#include "reading/bars/BorderViewPresenter.h"
#include "reading/bars/CurrentMarginStore.h"
#include "reading/ui/bars/BarPictures.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

MarginStore& currentMargin()
{
    static auto* store = new CurrentMarginStore;
    return *store;
}

QLabel* handle(QWidget* parent, const char* name, const char* picture)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setPixmap(BarPictures::picture(picture));
    label->setFixedSize(BarPictures::size(picture));
    // A press on a handle falls through to the BorderView, which passes it to the presenter's hit
    // test.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->move(0, (static_cast<int>(BorderViewPresenter::kHandleStrip) - label->height()) / 2);
    return label;
}

} // namespace

BorderView::BorderView(QWidget* parent)
    : BorderView(currentMargin(), platform::NotificationCenter::instance(), parent)
{
}

BorderView::BorderView(MarginStore& store, platform::NotificationCenter& center, QWidget* parent)
    : QWidget(parent)
    , mPresenter(std::make_unique<BorderViewPresenter>(store, center))
{
    setObjectName(QStringLiteral("BorderView"));
    mMarginLeft = handle(this, "mMarginLeft", BarImages::kMarginLeft);
    mMarginRight = handle(this, "mMarginRight", BarImages::kMarginRight);
    // Set after both handles exist, since placeHandles() dereferences them.
    mPresenter->setChangedHook([this] { placeHandles(); });
    mPresenter->observe();
    mPresenter->setFrameWidth(static_cast<float>(width()));
}

BorderView::~BorderView()
{
    // Left to QWidget's destructor, the content would outlive mPresenter, a member destroyed
    // before the base class deletes its children.
    delete mContent; // the view goes while the column it reads is still there
}

MarginFrame* BorderView::marginFrame()
{
    return mPresenter.get();
}

void BorderView::setContentView(QWidget* view)
{
    mContent = view;
    if (view) {
        view->setParent(this);
        layOutContent();
        // setParent() hides a widget, so it has to be shown again.
        view->show();
    }
    // A newly added child lies on top of its siblings; raising keeps the handles above the
    // content.
    mMarginLeft->raise();
    mMarginRight->raise();
}

void BorderView::layOutContent()
{
    if (!mContent)
        return;
    const int top = static_cast<int>(BorderViewPresenter::kHandleStrip);
    // At a width of 400 the content gets 400 - 16 = 384; a frame smaller than its insets gives 0,
    // not a negative size.
    mContent->setGeometry(kInset, top, std::max(0, width() - 2 * kInset), std::max(0, height() - top - kInset));
}

void BorderView::placeHandles()
{
    const auto left = mPresenter->leftHandleX(static_cast<float>(mMarginLeft->width()));
    const auto right = mPresenter->rightHandleX(static_cast<float>(mMarginRight->width()));
    mMarginLeft->move(static_cast<int>(std::lround(left)), mMarginLeft->y());
    mMarginRight->move(static_cast<int>(std::lround(right)), mMarginRight->y());
    update();
}

void BorderView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), BarPictures::backgroundColor());
}

void BorderView::resizeEvent(QResizeEvent* event)
{
    // The width first: the content lays its text out in the column the new width allows.
    mPresenter->setFrameWidth(static_cast<float>(width()));
    layOutContent();
    QWidget::resizeEvent(event);
}

void BorderView::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        mPresenter->mouseDown(static_cast<float>(event->position().x()), static_cast<float>(event->position().y()));
}

void BorderView::mouseMoveEvent(QMouseEvent* event)
{
    // In a move event button() is NoButton, so the held buttons are asked instead.
    if (event->buttons() & Qt::LeftButton)
        mPresenter->mouseDragged(static_cast<float>(event->position().x()));
}

void BorderView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        mPresenter->mouseUp();
}
