#pragma once

#include "training/drillrun/StoredDrillRunSeams.h"

#include <vector>

class CourseActivityPanels;

/// The drill runner's seams for a course's drill: the stores' answers, the course's dialogs
/// and paced runner, and a record of how each session that ran ended, which decides the
/// activity's result. A course drill never reads the clipboard, and its base reading speed
/// is checked before the runner starts.
class CourseDrillSeams final : public StoredDrillRunSeams {
public:
    explicit CourseDrillSeams(CourseActivityPanels& panels);

    SessionChoice sessionDialog(const DrillEntry& drill, int session, const std::string& setName) override;
    std::optional<std::string> clipboardText() override { return std::nullopt; }
    void runSession(const SessionRun& run) override;
    void takeSelfPacedTest() override { }

    /// For each session that ran, in order: whether the user cancelled it.
    const std::vector<bool>& canceledSessions() const { return mCanceled; }

private:
    CourseActivityPanels& mPanels;
    std::vector<bool> mCanceled;
};
