// main() of the GUI tests: gtest_discover_tests runs the binary at build time without the
// test's environment, so the offscreen platform is chosen here when no display is set. Each
// test starts with the mouse away from every window, and its timers end with it, so that
// nothing one test did acts in the next. Windows are placed as the program places them.
#include "platform/qt/DesktopOpener.h"
#include "platform/qt/WindowPlacer.h"
#include "support/GuiSteps.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

/// Puts the mouse aside before each test and ends the test's timer scope once it is over,
/// whatever its outcome.
class TestBoundaries final : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { lumtest::parkMouse(); }
    void OnTestEnd(const ::testing::TestInfo&) override { lumtest::endTestScope(); }
};

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    platform::WindowPlacer placer; // the windows go where the program puts them
    // What the program hands to the desktop reaches the tests' URL handlers; the tests of the
    // desktop's opener start the real one themselves.
    platform::DesktopOpener::setProgramForTesting({});
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new TestBoundaries);
    return RUN_ALL_TESTS();
}
