#include "reading/ui/engine/MainViewTest.h"

#include "core/records/OptRec.h"
#include "reading/bars/MarginFrame.h"
#include "reading/engine/MainViewModel.h"

#include <QResizeEvent>

MainViewTest::MainViewTest(QWidget* parent)
    : MainView(nullptr, parent)
{
}

MainViewTest::~MainViewTest() = default;

void MainViewTest::setOptions(const OptRec& rec)
{
    mHanded = std::make_unique<OptRec>(rec);
    applyOptions();
}

void MainViewTest::applyOptions()
{
    const std::int32_t margin = model().setOptions(*mHanded);
    if (mBorderView)
        mBorderView->setManualMargin(margin);
    update();
}

void MainViewTest::resizeEvent(QResizeEvent* event)
{
    // A Formatted Page's column depends on how wide the view is: found again for the new
    // width before the chunk on display is laid out again in it.
    if (mHanded && model().columnFollowsViewWidth() && event->size().width() != event->oldSize().width())
        applyOptions();
    MainView::resizeEvent(event);
}
