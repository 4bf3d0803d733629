// main() of the GUI tests: gtest_discover_tests runs the binary at build time without the
// test's environment, so the offscreen platform is chosen here when no display is set. Each
// test's timers end with it, so that one test's late steps never act in the next.
#include "support/GuiSteps.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

/// Ends each test's timer scope once the test is over, whatever its outcome.
class EndOfTest final : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { lumtest::endTestScope(); }
};

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new EndOfTest);
    return RUN_ALL_TESTS();
}
