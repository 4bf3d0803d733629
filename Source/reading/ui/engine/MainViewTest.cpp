#include "reading/ui/engine/MainViewTest.h"

#include "reading/bars/MarginFrame.h"
#include "reading/engine/MainViewModel.h"

MainViewTest::MainViewTest(QWidget* parent)
    : MainView(nullptr, parent)
{
}

void MainViewTest::setOptions(const OptRec& rec)
{
    const std::int32_t margin = model().setOptions(rec);
    if (mBorderView)
        mBorderView->setManualMargin(margin);
    update();
}
