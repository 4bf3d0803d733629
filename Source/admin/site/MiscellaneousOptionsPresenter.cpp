/*
 * Edits a private copy of the site options record and hands it back on OK; storing it is left to
 * the caller. initialize brings the copy into range, and the later edits keep it there by clamping
 * numbers and writing switches as 0 or 1. The switch for adding users from the logon screen
 * depends on forced logons, so changes to the latter go through ForceUsersToLogin.
 */
#include "admin/site/MiscellaneousOptionsPresenter.h"

#include "core/settings/GlobalOptions.h"
#include "platform/text/MacRoman.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

void setFontName(MiscRec& rec, const platform::MacRomanText& macRoman)
{
    rec.fontName.setText(macRoman.cut(kMiscFontNameMax));
}

} // namespace

void MiscellaneousOptionsPresenter::initialize(const MiscRec& stored)
{
    mRec = stored;
    MiscRec defaults;
    GlobalOptions::getMiscDefaults(defaults);
    // A stored 0 opens as 1 and a stored 50 as 20.
    mRec.dailyRecommendedActivities = static_cast<std::uint32_t>(clampDaily(stored.dailyRecommendedActivities));
    if (mRec.fontSize < 1 || mRec.fontSize > kFontSizeMax)
        mRec.fontSize = defaults.fontSize;
    // A name that runs past its longest length is cut there; an empty one is the default's.
    const platform::MacRomanText name = stored.fontName.text();
    setFontName(mRec, name.empty() ? defaults.fontName.text() : name);
    // Brings each switch to exactly 0 or 1, whatever nonzero value was stored.
    for (std::uint32_t MiscRec::*field : {&MiscRec::lockoutCompStories, &MiscRec::lockoutWizardScreen,
             &MiscRec::allowManualOverride, &MiscRec::forceUsersToLogon, &MiscRec::addUserFromLogonScreen,
             &MiscRec::lockoutMenuMode, &MiscRec::lockoutExpertMode, &MiscRec::forceCourseInOrder,
             &MiscRec::forceCourseCompletion, &MiscRec::hideBackToQuizButton})
        mRec.*field = mRec.*field != 0 ? 1 : 0;
    // Clears the add-user switch of a stored record that has it on without forced logons.
    ForceUsersToLogin(mRec.forceUsersToLogon != 0);
}

void MiscellaneousOptionsPresenter::setSwitch(std::uint32_t MiscRec::*field, bool on)
{
    if (field == &MiscRec::forceUsersToLogon) {
        ForceUsersToLogin(on);
        return;
    }
    // While logons are not forced the request is dropped, even one to turn the switch off, which
    // it already is.
    if (field == &MiscRec::addUserFromLogonScreen && !addUserFromLogonEnabled())
        return;
    mRec.*field = on ? 1 : 0;
}

void MiscellaneousOptionsPresenter::ForceUsersToLogin(bool checked)
{
    mRec.forceUsersToLogon = checked ? 1 : 0;
    // Ticking again later does not bring the old value back.
    if (!checked)
        mRec.addUserFromLogonScreen = 0;
}

std::int32_t MiscellaneousOptionsPresenter::clampDaily(long long value)
{
    return static_cast<std::int32_t>(std::clamp<long long>(value, kDailyMin, kDailyMax));
}

std::int32_t MiscellaneousOptionsPresenter::textDidEnd(const std::string& dailyText)
{
    // The text's leading number, as a number field reads it; none stands for 0.
    char* end = nullptr;
    // "12abc" gives 12. A number too large for the type comes back as its limit, so the clamp
    // still yields 20, and "-3" yields 1.
    long long value = std::strtoll(dailyText.c_str(), &end, 10);
    if (end == dailyText.c_str())
        value = 0;
    const std::int32_t daily = clampDaily(value);
    mRec.dailyRecommendedActivities = static_cast<std::uint32_t>(daily);
    return daily;
}

void MiscellaneousOptionsPresenter::changeFont(const std::string& utf8Name, double pointSize)
{
    // Clamped while still a double, because converting one outside the integer's range is
    // undefined: 12.9 gives 12, 0.4 gives 1 and 500 gives 288. An infinite or NaN size leaves the
    // old one.
    if (std::isfinite(pointSize))
        mRec.fontSize = static_cast<std::int32_t>(std::clamp(std::trunc(pointSize), 1.0, double(kFontSizeMax)));
    if (utf8Name.empty())
        return;
    // Cut at a whole character: Mac Roman has one byte a character.
    setFontName(mRec, platform::utf8ToMacRomanLossy(utf8Name));
}

MiscRec MiscellaneousOptionsPresenter::OKButton(const std::string& dailyText)
{
    // Reads the field's text once more, so a number typed just before OK is not lost.
    textDidEnd(dailyText);
    return mRec;
}

MiscRec MiscellaneousOptionsPresenter::veskOKButton(MiscRec stored) const
{
    // Fields not copied here keep the values of stored, even where initialize or an edit changed
    // them in mRec.
    stored.lockoutCompStories = mRec.lockoutCompStories;
    stored.forceCourseInOrder = mRec.forceCourseInOrder;
    stored.forceCourseCompletion = mRec.forceCourseCompletion;
    stored.hideBackToQuizButton = mRec.hideBackToQuizButton;
    stored.fontSize = mRec.fontSize;
    stored.fontName = mRec.fontName;
    return stored;
}
