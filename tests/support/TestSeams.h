#pragma once

#include "platform/events/NotificationCenter.h"
#include "support/FakeClock.h"
#include "support/RecordingAlertPresenter.h"

#include <string>

namespace lumtest {

/// Every seam the program offers its tests, set for one test and put back to the program's
/// own when the object goes away, whether the test body ran to its end, stopped at a failed
/// assertion or threw. While it lives: alerts go to a recorder that answers, the installed
/// clock is a fake one, password hashes use the minimum strength, nobody is logged on and no
/// user's preferences are held, no task handler is registered, the edition is the build's, the
/// tip of the day has not come up by itself yet and the string tables are the bundle's (or the
/// source tree's on request). Only one may live at a time: a second one
/// would restore the seams under the first.
class TestSeams final {
public:
    TestSeams();
    ~TestSeams();
    TestSeams(const TestSeams&) = delete;
    TestSeams& operator=(const TestSeams&) = delete;

    platform::RecordingAlertPresenter& alerts() { return mAlerts; }
    const platform::RecordingAlertPresenter& alerts() const { return mAlerts; }
    platform::FakeClock& clock() { return mClock; }

    /// Points the program at a bundle folder ("…/Lumivarro.app") until the end.
    void setBundlePath(const std::string& bundle);
    /// Makes the program follow the rules of another edition (1 to 4) until the end.
    void setEdition(int edition);
    /// Reads the string tables from the source tree's resources until the end.
    void useSourceStringTables();
    /// Registers an observer of the shared notification centre, removed at the end.
    void observe(std::string name, platform::NotificationCenter::Handler handler);

private:
    static void restoreDefaults();

    platform::RecordingAlertPresenter mAlerts;
    platform::FakeClock mClock;
};

} // namespace lumtest
