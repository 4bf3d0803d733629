/*
 * Builds the four tab pages and the labels of two of them, and turns mouse events into changes of
 * picture and text. After initWithMenuExpertMode, eventFilter sends mouse moves to menuMouseMoved
 * or readingMouseMoved, which ask WizardHotSpots for the item under the point. mHover decides
 * which image goes dark, which lights up and whether the sound plays, while mExpertShown remembers
 * the Reading Mode text on show. A change of tab puts both back to their general state.
 */
#include "course/ui/home/WizardView.h"

#include "core/files/ObjUtils.h"
#include "core/messages/DisplayKeys.h"
#include "core/messages/HomeTextKeys.h"
#include "core/settings/CurrentPrefs.h"
#include "core/settings/PrefKeys.h"
#include "course/home/HomeTabGate.h"
#include "course/ui/home/WizardArt.h"
#include "platform/qt/Sound.h"
#include "platform/text/StringTables.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

// The labels are made without a parent here, so they must be placed on their pages before the
// mouse is followed: menuMouseMoved maps each image to page(1), which Qt allows only for an
// ancestor of the image.
WizardView::WizardView(QWidget* parent)
    : QTabWidget(parent)
    , mMenuExplainTxt(new QLabel)
    , mReadingPicture(new QLabel)
    , mExpertExplainTxt(new QLabel)
    , m_wizardSound(std::make_unique<platform::Sound>(ObjUtils::internalPath() + kSoundFile))
{
    setObjectName(QStringLiteral("mTabView"));
    // The order fixes the page indices: other methods take page(1) for the Menu Mode page.
    for (const char* label :
        {HomeTabGate::kCourseMode, HomeTabGate::kMenuMode, HomeTabGate::kReadingMode, HomeTabGate::kAdmin}) {
        auto* page = new QWidget;
        page->setObjectName(QString::fromLatin1(label));
        addTab(page, QString::fromLatin1(label));
    }
    for (int i = 0; i < WizardHotSpots::kMenuCount; ++i) {
        auto* image = new QLabel;
        // Object names count from 1 while items count from 0, so item 0 is menuImage1.
        image->setObjectName(QStringLiteral("menuImage%1").arg(i + 1));
        image->setPixmap(WizardArt::image(WizardHotSpots::menuImageName(i, false)));
        image->setFixedSize(WizardArt::kMenuImageSize, WizardArt::kMenuImageSize);
        mMenuImages[static_cast<std::size_t>(i)] = image;
    }
    auto& tables = platform::StringTables::instance();
    mMenuExplainTxt->setObjectName(QStringLiteral("mMenuExplainTxt"));
    mMenuExplainTxt->setWordWrap(true);
    mMenuExplainTxt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    mMenuExplainTxt->setText(
        QString::fromStdString(tables.text(DisplayKeys::kTable, DisplayKeys::kGeneralMenuMessage)));
    mReadingPicture->setObjectName(QStringLiteral("mReadingPicture"));
    mReadingPicture->setPixmap(WizardArt::image("wz-tab3-reading.png"));
    mReadingPicture->setFixedSize(WizardArt::kReadingWidth, WizardArt::kReadingHeight);
    mExpertExplainTxt->setObjectName(QStringLiteral("mExpertExplainTxt"));
    mExpertExplainTxt->setWordWrap(true);
    mExpertExplainTxt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // mExpertShown starts at -2, so this -1 differs from it and the general text is really set.
    changeExpertText(-1);
    // Connected after the tabs are added, so adding them does not run this handler.
    connect(this, &QTabWidget::currentChanged, this, [this] {
        if (selectedLabel() != QLatin1String(HomeTabGate::kMenuMode))
            leaveMenuTab();
        if (selectedLabel() != QLatin1String(HomeTabGate::kReadingMode))
            changeExpertText(-1);
    });
}

// Defined here, where platform::Sound is a complete type, because the unique_ptr cannot delete the
// class that the header only declares.
WizardView::~WizardView() = default;

// Gives the first tab whose text matches exactly, or -1 when there is none.
int WizardView::indexOfLabel(const QString& label) const
{
    for (int i = 0; i < count(); ++i)
        if (tabText(i) == label)
            return i;
    return -1;
}

void WizardView::initWithMenuExpertMode()
{
    // followMouse reaches only the widgets that exist at the call, so the pages must be filled
    // first.
    followMouse(page(1));
    followMouse(mReadingPicture);
}

void WizardView::followMouse(QWidget* widget)
{
    if (!widget)
        return;
    // Without tracking, Qt reports moves only while a button is held down.
    widget->setMouseTracking(true);
    // Removing the filter first keeps it to one per widget, however often this is called.
    widget->removeEventFilter(this);
    widget->installEventFilter(this);
    for (QWidget* child : widget->findChildren<QWidget*>()) {
        child->setMouseTracking(true);
        child->removeEventFilter(this);
        child->installEventFilter(this);
    }
}

bool WizardView::eventFilter(QObject* watched, QEvent* event)
{
    // A Leave counts only for the reading picture. On the menu page it is ignored, so a lit image
    // can stay lit until a later move or a change of tab.
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Leave) {
        auto* widget = qobject_cast<QWidget*>(watched);
        const bool leaving = event->type() == QEvent::Leave;
        if (widget == mReadingPicture) {
            if (leaving)
                changeExpertText(-1);
            else
                readingMouseMoved(static_cast<QMouseEvent*>(event)->position().toPoint());
        } else if (widget && (widget == page(1) || page(1)->isAncestorOf(widget)) && !leaving) {
            // The event may come from any child of the page and its local position is relative to
            // that child, hence the way through global coordinates to those of the page.
            const QPoint global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
            menuMouseMoved(page(1)->mapFromGlobal(global));
        }
    }
    // The event is only observed here; the base class decides whether it goes on to the widget.
    return QTabWidget::eventFilter(watched, event);
}

void WizardView::menuMouseMoved(const QPoint& pagePoint)
{
    if (selectedLabel() != QLatin1String(HomeTabGate::kMenuMode)) {
        leaveMenuTab();
        return;
    }
    // The frames are read anew at each move, so they follow the images when the layout shifts
    // them.
    std::array<WizardHotSpots::Rect, WizardHotSpots::kMenuCount> frames {};
    for (int i = 0; i < WizardHotSpots::kMenuCount; ++i) {
        const QLabel* image = mMenuImages[static_cast<std::size_t>(i)];
        const QRect r(image->mapTo(page(1), QPoint(0, 0)), image->size());
        frames[static_cast<std::size_t>(i)] = {r.x(), r.y(), r.width(), r.height()};
    }
    const int item = WizardHotSpots::menuItemAt(frames, pagePoint.x(), pagePoint.y());
    const MenuHover::Change change = mHover.moved(item, CurrentPrefs::instance().boolValue(PrefKeys::kMenuSound));
    // The old image must go dark before the new one lights up: switching off also restores the
    // general message, which would otherwise overwrite the new item's explanation.
    if (change.off >= 0)
        hilightMenu(false, change.off);
    if (change.playSound)
        m_wizardSound->play();
    if (change.on >= 0)
        hilightMenu(true, change.on);
}

void WizardView::readingMouseMoved(const QPoint& picturePoint)
{
    if (selectedLabel() != QLatin1String(HomeTabGate::kReadingMode)) {
        changeExpertText(-1);
        return;
    }
    // The hot spots count y up from the picture's bottom edge.
    const int py = WizardArt::kReadingHeight - 1 - picturePoint.y();
    changeExpertText(WizardHotSpots::expertItemAt(picturePoint.x(), py));
}

void WizardView::changeExpertText(int index)
{
    // Mouse moves arrive in quick succession, so the text is looked up and set only when the part
    // changes.
    if (index == mExpertShown)
        return;
    mExpertShown = index;
    mExpertExplainTxt->setText(QString::fromStdString(
        platform::StringTables::instance().text(HomeTextKeys::kWizardTable, WizardHotSpots::expertKey(index))));
}

void WizardView::hilightMenu(bool on, int index)
{
    // The array access below is unchecked, so an index outside the menu items has to stop here.
    if (index < 0 || index >= WizardHotSpots::kMenuCount)
        return;
    mMenuImages[static_cast<std::size_t>(index)]->setPixmap(WizardArt::image(WizardHotSpots::menuImageName(index, on)));
    // Switching off ignores the item's own text and brings back the general message.
    mMenuExplainTxt->setText(QString::fromStdString(platform::StringTables::instance().text(
        DisplayKeys::kTable, on ? WizardHotSpots::menuKey(index) : DisplayKeys::kGeneralMenuMessage)));
}

void WizardView::leaveMenuTab()
{
    // A negative change.off means that no image has to go dark.
    const MenuHover::Change change = mHover.leaveTab();
    if (change.off >= 0)
        hilightMenu(false, change.off);
}

int WizardView::soundRequests() const
{
    return m_wizardSound->playRequests();
}
