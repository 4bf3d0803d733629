/*
 * Applies an option record to the model and passes the resulting margin to the border view, if one
 * is set.
 */
#include "reading/ui/MainViewTest.h"

#include "reading/MainViewModel.h"
#include "reading/MarginFrame.h"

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
