/*
 * Holds the current alert presenter, not owned, and a recording one that replays scripted answers.
 */
#include "AlertPresenter.h"

namespace platform {
namespace {

AlertPresenter*& installed()
{
    static AlertPresenter* p = nullptr;
    return p;
}

} // namespace

int RecordingAlertPresenter::present(const AlertRequest& request)
{
    mShown.push_back(request);
    // An exhausted script answers 0, the first button; otherwise answers leave in order.
    if (mScript.empty())
        return 0;
    int answer = mScript.front();
    mScript.pop_front();
    return answer;
}

AlertPresenter* alertPresenter()
{
    return installed();
}

void setAlertPresenter(AlertPresenter* presenter)
{
    installed() = presenter;
}

} // namespace platform
