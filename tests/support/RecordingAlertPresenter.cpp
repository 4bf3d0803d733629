/*
 * Records each request before choosing the answer, so scripted and default answers alike are
 * recorded.
 */
#include "support/RecordingAlertPresenter.h"

namespace platform {

int RecordingAlertPresenter::present(const AlertRequest& request)
{
    mShown.push_back(request);
    if (mScript.empty())
        return request.defaultButton;
    int answer = mScript.front();
    mScript.pop_front();
    return answer;
}

} // namespace platform
