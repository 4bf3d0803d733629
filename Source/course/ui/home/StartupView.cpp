/*
 * Lays out four mode buttons in a square over a description picture and swaps their pictures as
 * the mouse moves. Moves arrive through the view's own mouseMoveEvent and through the event filter
 * on its children. Both end in mouseMovedTo, which finds the button under the pointer and asks
 * StartupPresenter what has to change. The number shown is kept behind StartupPresenter's static
 * functions and not in the view, so updateButtons has to be called to bring this view up to date
 * with it.
 */
#include "course/ui/home/StartupView.h"

#include "course/home/StartupPresenter.h"
#include "course/ui/home/WizardArt.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

StartupView::StartupView(QWidget* parent)
    : QWidget(parent)
    , mDescriptionView(new QLabel(this))
{
    setObjectName(QStringLiteral("StartupView"));
    static const char* const names[]
        = {"mCourseModeButton", "mMenuModeButton", "mReadingModeButton", "mAdminModeButton"};
    auto* grid = new QGridLayout;
    grid->setSpacing(12);
    for (int i = 0; i < 4; ++i) {
        auto* button = new QPushButton(this);
        button->setObjectName(QString::fromLatin1(names[i]));
        button->setFlat(true);
        button->setAutoDefault(false);
        button->setIconSize(QSize(WizardArt::kStartupButtonWidth, WizardArt::kStartupButtonHeight));
        button->setFixedSize(WizardArt::kStartupButtonWidth + 8, WizardArt::kStartupButtonHeight + 8);
        button->setAccessibleName(QString::fromLatin1(StartupPresenter::tabForButton(i + 1)));
        mButtons[static_cast<std::size_t>(i)] = button;
        // Row by row: i = 2 is button 3 and lands in row 1, column 0.
        grid->addWidget(button, i / 2, i % 2);
    }
    mDescriptionView->setObjectName(QStringLiteral("mDescriptionView"));
    mDescriptionView->setFixedSize(WizardArt::kDescriptionWidth, WizardArt::kDescriptionHeight);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(mDescriptionView, 0, Qt::AlignHCenter);

    setMouseTracking(true);
    // Comes after all children are made, since findChildren sees only those that exist. Without
    // tracking a widget gets moves only while a mouse button is held.
    for (QWidget* child : findChildren<QWidget*>()) {
        child->setMouseTracking(true);
        child->installEventFilter(this);
    }
    showPictures(StartupPresenter::shownNumber());
}

void StartupView::mouseMoveEvent(QMouseEvent* event)
{
    mouseMovedTo(event->position().toPoint());
    QWidget::mouseMoveEvent(event);
}

bool StartupView::eventFilter(QObject* watched, QEvent* event)
{
    // The event's own position is in the child's coordinates, so the global one is mapped to this
    // view before it is compared with the buttons.
    if (event->type() == QEvent::MouseMove)
        mouseMovedTo(mapFromGlobal(static_cast<QMouseEvent*>(event)->globalPosition().toPoint()));
    return QWidget::eventFilter(watched, event);
}

void StartupView::mouseMovedTo(const QPoint& point)
{
    // 0 stands for no button: the gaps of the grid or the description picture.
    int hovered = 0;
    for (int i = 0; i < 4; ++i)
        if (mButtons[static_cast<std::size_t>(i)]->geometry().contains(point))
            hovered = i + 1;
    const StartupPresenter::PictureChange change = StartupPresenter::mouseOver(hovered);
    if (!change.changed)
        return;
    mDescriptionView->setPixmap(WizardArt::image(StartupPresenter::descriptionPicture(change.description)));
    // With no button lit, no single one is named for dimming, so all four get their unlit picture.
    if (change.lit == 0) {
        for (int b = 1; b <= 4; ++b)
            modeButton(b)->setIcon(QIcon(WizardArt::image(StartupPresenter::buttonPicture(b, false))));
        return;
    }
    modeButton(change.lit)->setIcon(QIcon(WizardArt::image(StartupPresenter::buttonPicture(change.lit, true))));
    if (change.dimmed > 0)
        modeButton(change.dimmed)
            ->setIcon(QIcon(WizardArt::image(StartupPresenter::buttonPicture(change.dimmed, false))));
}

void StartupView::updateButtons()
{
    showPictures(StartupPresenter::shownNumber());
}

void StartupView::showPictures(int shown)
{
    mDescriptionView->setPixmap(WizardArt::image(StartupPresenter::descriptionPicture(shown)));
    for (int b = 1; b <= 4; ++b)
        modeButton(b)->setIcon(QIcon(WizardArt::image(StartupPresenter::buttonPicture(b, b == shown))));
}
