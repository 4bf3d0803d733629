/*
 * Steps round a ring of tip numbers and looks up the text of the current one, with the starting
 * tip and the start-up flag kept in the preferences.
 */
#include "course/home/TipOfTheDayPresenter.h"

#include "core/messages/HomeTextKeys.h"
#include "core/settings/CurrentPrefs.h"
#include "core/settings/PrefKeys.h"
#include "platform/text/StringTables.h"

#include <cstdio>

void TipOfTheDayPresenter::initialize()
{
    const int stored = CurrentPrefs::instance().intValue(PrefKeys::kTipNumber);
    mCurrentTip = stored >= 0 && stored < kTipCount ? stored : 0;
}

std::string TipOfTheDayPresenter::key() const
{
    char key[8];
    // The result, such as "tip31", takes six bytes with its NUL and so fits the buffer.
    std::snprintf(key, sizeof key, HomeTextKeys::kTipFormat, mCurrentTip);
    return key;
}

std::string TipOfTheDayPresenter::text() const
{
    return platform::StringTables::instance().text(HomeTextKeys::kTipsTable, key());
}

bool TipOfTheDayPresenter::showAtStartup() const
{
    return CurrentPrefs::instance().boolValue(PrefKeys::kTipStartup);
}

void TipOfTheDayPresenter::next()
{
    mCurrentTip = (mCurrentTip + 1) % kTipCount;
}

void TipOfTheDayPresenter::previous()
{
    // Adding kTipCount first keeps the dividend from going negative: tip 0 gives 31 % 32 = 31.
    mCurrentTip = (mCurrentTip + kTipCount - 1) % kTipCount;
}

void TipOfTheDayPresenter::ok(bool showAtStartup)
{
    // Moves on before storing, so OK at tip 31 stores 0.
    next();
    CurrentPrefs& prefs = CurrentPrefs::instance();
    prefs.setBOOLValue(showAtStartup, PrefKeys::kTipStartup);
    prefs.setIntValue(mCurrentTip, PrefKeys::kTipNumber);
    prefs.savePrefsFile();
}
