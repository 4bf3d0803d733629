/*
 * Checks that a TestSeams object replaces the program's global services for its own lifetime only,
 * and that they are back however its scope is left. currentSeams reads those services into one
 * comparable SeamState. Three of the tests take such a snapshot before a fixture exists and
 * compare it with one taken during or after its life. useEverySeam makes the changes, and the two
 * body functions leave their scope by a fatal assertion and by an exception.
 */
#include "support/TestSeams.h"
#include "core/messages/ErrorKeys.h"

#include "core/control/LumVersion.h"
#include "core/control/TaskDispatch.h"
#include "core/users/LumAdmin.h"
#include "platform/events/AlertPresenter.h"
#include "platform/events/Clock.h"
#include "platform/files/BundleLocation.h"
#include "platform/passwords/PasswordHash.h"
#include "platform/text/StringTables.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

const std::string kPassword = "seam probe";
constexpr char kProbe[] = "SeamProbeNotification";

// What the program's own seams look like, as far as a test can see them.
struct SeamState {
    const platform::AlertPresenter* alerts;
    // Told by the clock's type and not its time, which would differ between two snapshots even
    // with the same clock installed.
    bool systemClock;
    std::string bundle;
    std::string hashLimits; // "$m=...,t=...," of a hash asked for at the interactive strength
    std::string userName;
    bool menuTaskRuns;
    std::size_t probeObservers;
    std::string adminOnlyText;
    int edition;

    // Memberwise, so a new field takes part in the restore checks at once. The presenter is
    // compared by address.
    bool operator==(const SeamState&) const = default;
};

SeamState currentSeams()
{
    const auto hash = platform::hashPassword(kPassword, platform::PasswordStrength::Interactive);
    std::string limits;
    if (hash) {
        // Cuts from "$m=" to just before the next '$', so "...$m=8,t=1,p=1$salt$..." gives
        // "$m=8,t=1,p=1". The rest of a hash has a random salt in it and would differ on each
        // call.
        const auto at = hash->find("$m=");
        limits = hash->substr(at, hash->find('$', at + 1) - at);
    }
    // Dispatching is the only probe for the menu handler, so a snapshot runs whatever handler 104
    // has.
    return {platform::alertPresenter(), dynamic_cast<const platform::SystemClock*>(&platform::clock()) != nullptr,
        platform::bundlePath(), limits, LumAdmin::instance().userName(),
        TaskDispatch::instance().dispatch(TaskDispatch::Kind::Menu, 104),
        platform::NotificationCenter::instance().observerCount(kProbe),
        platform::StringTables::instance().text(ErrorKeys::kTable, ErrorKeys::kAdminOnly), LumVersion::lumVersion()};
}

// Changes every seam the fixture knows about, the way a test body would.
void useEverySeam(lumtest::TestSeams& seams)
{
    seams.setBundlePath("/nowhere/Lumivarro.app");
    // Chooses an edition unlike the current one, 1 becoming 2 and anything else 1, so that a
    // missing restore shows.
    seams.setEdition(LumVersion::lumVersion() == 1 ? 2 : 1);
    seams.useSourceStringTables();
    seams.observe(kProbe, [](const platform::Notification&) {});
    seams.clock().setAbsoluteTime(1.0);
    // This and the next change go straight to the singletons, not through the fixture, which has
    // to undo them all the same.
    LumAdmin::instance().setCurrentUserName("Ann");
    TaskDispatch::instance().registerHandler(TaskDispatch::Kind::Menu, 104, [] {});
}

// FAIL returns from the function it stands in, and that return destroys seams.
// EXPECT_FATAL_FAILURE cannot use a test's local variables, so the body is a free function.
void bodyThatGivesUp()
{
    lumtest::TestSeams seams;
    useEverySeam(seams);
    FAIL() << "the body gave up";
}

void bodyThatThrows()
{
    lumtest::TestSeams seams;
    useEverySeam(seams);
    throw std::runtime_error("the body threw");
}

} // namespace

TEST(TestSeams, WhileAliveEverySeamIsTheTestsOwn)
{
    const SeamState program = currentSeams();
    lumtest::TestSeams seams;
    useEverySeam(seams);
    const SeamState during = currentSeams();
    EXPECT_EQ(during.alerts, &seams.alerts());
    EXPECT_FALSE(during.systemClock);
    EXPECT_EQ(platform::clock().absoluteTime(), 1.0);
    EXPECT_EQ(during.bundle, "/nowhere/Lumivarro.app");
    EXPECT_EQ(during.hashLimits, "$m=8,t=1,p=1") << "the minimum strength, whatever is asked for";
    EXPECT_NE(during.hashLimits, program.hashLimits);
    EXPECT_EQ(during.userName, "Ann");
    EXPECT_TRUE(during.menuTaskRuns);
    EXPECT_EQ(during.probeObservers, 1u);
    EXPECT_NE(during.adminOnlyText, "AdminOnly") << "the source tree's tables are read";
    EXPECT_NE(during.edition, program.edition);
    // The users model asks the edition at each decision: in the single-user edition anybody
    // administers.
    EXPECT_EQ(LumAdmin::instance().isAdmin(), during.edition == 1);
}

TEST(TestSeams, AFailedAssertionLeavesNothingInstalled)
{
    const SeamState program = currentSeams();
    // Without these two checks, a service left over from an earlier test would sit in both
    // snapshots and they would still be equal.
    ASSERT_EQ(program.alerts, nullptr) << "an earlier test left a presenter";
    ASSERT_TRUE(program.systemClock);
    EXPECT_FATAL_FAILURE(bodyThatGivesUp(), "the body gave up");
    EXPECT_EQ(currentSeams(), program);
}

TEST(TestSeams, AnExceptionLeavesNothingInstalled)
{
    const SeamState program = currentSeams();
    EXPECT_THROW(bodyThatThrows(), std::runtime_error);
    EXPECT_EQ(currentSeams(), program);
}

TEST(TestSeams, ASecondOneWhileTheFirstLivesIsRefused)
{
    lumtest::TestSeams first;
    // The refusal has to come before anything is installed: an object whose constructor throws
    // never gets its own destructor run to undo a change.
    EXPECT_THROW(lumtest::TestSeams second, std::logic_error);
    EXPECT_EQ(platform::alertPresenter(), &first.alerts()) << "the refused one changed nothing";
}
