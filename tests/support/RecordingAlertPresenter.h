#pragma once

#include "platform/events/AlertPresenter.h"

#include <deque>
#include <vector>

namespace platform {

/// Answers from a script and records every alert; for tests. With an empty script it
/// answers the default button, as Return would.
class RecordingAlertPresenter final : public AlertPresenter {
public:
    int present(const AlertRequest& request) override;

    /// Queues the index of the button the next alert answers with.
    void answerNext(int buttonIndex) { mScript.push_back(buttonIndex); }
    const std::vector<AlertRequest>& shown() const { return mShown; }
    void clear()
    {
        mShown.clear();
        mScript.clear();
    }

private:
    std::deque<int> mScript;
    std::vector<AlertRequest> mShown;
};

} // namespace platform
