#pragma once

#include "core/records/MiscRec.h"
#include "platform/text/MacRomanText.h"

#include <cstdint>
#include <string>

/// The rules of the site options dialogs: the switches edited from a copy of the stored
/// record, adding users from the logon dialog only while users are forced to log on, the daily
/// number of recommended activities kept within 1 to 20, and the test font taken from the font
/// dialog. A stored record out of range opens in range.
class MiscellaneousOptionsPresenter final {
public:
    static constexpr std::int32_t kDailyMin = 1;
    static constexpr std::int32_t kDailyMax = 20;
    /// The largest point size a test font may have; a stored size above it, or below 1, opens
    /// as the default size.
    static constexpr std::int32_t kFontSizeMax = 288;

    /// Takes a copy of the stored record (edition values applied), bringing it into range.
    void initialize(const MiscRec& stored);

    /// The edited record: its switches, daily number and font as the dialog holds them.
    const MiscRec& record() const { return mRec; }
    /// Whether the switch for adding users from the logon dialog can be changed.
    bool addUserFromLogonEnabled() const { return mRec.forceUsersToLogon != 0; }

    /// Sets one of the record's switches; forcing logons goes through ForceUsersToLogin.
    void setSwitch(std::uint32_t MiscRec::*field, bool on);
    /// Unforcing logons unticks and locks adding users from the logon dialog.
    void ForceUsersToLogin(bool checked);

    /// The daily number the field's text stands for, clamped to 1 to 20 (a text without a
    /// number stands for 0); the field shows it from then on.
    std::int32_t textDidEnd(const std::string& dailyText);
    static std::int32_t clampDaily(long long value);

    /// The font the font dialog opens with: the record's name and size.
    /// The test font's name as the record keeps it.
    platform::MacRomanText fontName() const { return mRec.fontName.text(); }
    std::int32_t fontSize() const { return mRec.fontSize; }
    /// The font chosen in the font dialog: its size cut to whole points (at least 1), its
    /// name (UTF-8) as Mac Roman of at most 62 characters.
    void changeFont(const std::string& utf8Name, double pointSize);

    /// The record OK stores in the full dialog, the daily field's text clamped.
    MiscRec OKButton(const std::string& dailyText);
    /// The record OK stores in the single-user dialog: the freshly stored record with only
    /// its four switches and the font replaced.
    MiscRec veskOKButton(MiscRec stored) const;

private:
    MiscRec mRec;
};
