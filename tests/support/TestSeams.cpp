/*
 * Swaps process-wide hooks for test doubles while one object lives and puts the program's own back
 * afterwards. The constructor first resets what earlier code left, then installs the recorder and
 * clock it holds as members; the destructor resets again. Both go through restoreDefaults, so a
 * new seam has to be reset there to be undone.
 */
#include "support/TestSeams.h"

#include "core/control/LumVersion.h"
#include "core/control/StartupRules.h"
#include "core/control/TaskDispatch.h"
#include "core/settings/CurrentPrefs.h"
#include "core/users/LumAdmin.h"
#include "platform/events/AlertPresenter.h"
#include "platform/events/Clock.h"
#include "platform/files/BundleLocation.h"
#include "platform/passwords/PasswordHash.h"
#include "platform/text/StringTables.h"

#include <stdexcept>

namespace lumtest {
namespace {

bool& alive()
{
    static bool flag = false;
    return flag;
}

} // namespace

TestSeams::TestSeams()
{
    // Thrown before the flag is set, and a constructor that throws runs no destructor, so the
    // first object keeps its seams and its flag.
    if (alive())
        throw std::logic_error("a second TestSeams would restore the seams under the first");
    alive() = true;
    restoreDefaults(); // whatever code outside any fixture left behind
    // Installed after the reset, which would take the recorder and the clock out again.
    platform::setAlertPresenter(&mAlerts);
    platform::setClock(&mClock);
    platform::setPasswordHashStrengthForTesting(platform::PasswordStrength::Minimum);
}

TestSeams::~TestSeams()
{
    platform::NotificationCenter::instance().removeObserver(this);
    // The members are destroyed after this body, so the program lets go of mAlerts and mClock
    // while they still exist.
    restoreDefaults();
    alive() = false;
}

void TestSeams::setBundlePath(const std::string& bundle)
{
    platform::setBundlePathForTesting(bundle);
}

void TestSeams::setEdition(int edition)
{
    LumVersion::setEditionForTesting(edition);
}

void TestSeams::useSourceStringTables()
{
    platform::StringTables::instance().setFolder(LUM_SOURCE_RESOURCES_DIR "/strings");
}

void TestSeams::observe(std::string name, platform::NotificationCenter::Handler handler)
{
    platform::NotificationCenter::instance().addObserver(this, std::move(name), std::move(handler));
}

void TestSeams::restoreDefaults()
{
    platform::setAlertPresenter(nullptr);
    platform::setClock(nullptr);
    platform::setPasswordHashStrengthForTesting(std::nullopt);
    platform::setBundlePathForTesting({});
    platform::StringTables::instance().setFolder({});
    LumAdmin::instance().setCurrentUserName("");
    CurrentPrefs::instance().loadPrefsFileForUser(""); // no user's preferences stay loaded
    TaskDispatch::instance().clear();
    LumVersion::setEditionForTesting(0);
    resetAutomaticTipForTesting(); // each test is a run of its own
}

} // namespace lumtest
