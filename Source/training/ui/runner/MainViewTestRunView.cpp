/*
 * Lets the paced runner drive the test screen by forwarding its calls to the view's model, which
 * supplies the return values and fills the reference arguments.
 */
#include "training/ui/runner/MainViewTestRunView.h"

#include "reading/engine/MainViewModel.h"
#include "reading/ui/engine/MainViewTest.h"

MainViewTestRunView::MainViewTestRunView(MainViewTest& view)
    : mView(view)
{
}

std::int32_t MainViewTestRunView::displayTextBurst(
    BurstCounts& counts, std::int32_t& delay, std::int32_t& letters, bool resetLine, bool& newPage)
{
    return mView.model().displayTextBurst(counts, delay, letters, resetLine, newPage);
}

void MainViewTestRunView::displayChar(char c)
{
    mView.model().displayChar(c);
}

std::int32_t MainViewTestRunView::getPercent() const
{
    return mView.model().getPercent();
}

void MainViewTestRunView::reset()
{
    mView.model().reset();
    // Queues a repaint, so the widget shows the reset state.
    mView.update();
}
