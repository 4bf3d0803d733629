#pragma once

#include "core/records/FieldList.h"
#include "core/records/MacRomanField.h"

#include <cstddef>
#include <cstdint>

class RecordBytes;

/// The miscellaneous site options that the administrator sets for everybody. Stored image:
/// 308 bytes, laid out by its field list below.
struct MiscRec {
    std::uint32_t lockoutCompStories = 0;
    std::uint32_t lockoutWizardScreen = 0; // the home window
    std::uint32_t allowManualOverride = 0; // of the speed
    std::uint32_t forceUsersToLogon = 0;
    std::uint32_t addUserFromLogonScreen = 0;
    std::uint32_t lockoutMenuMode = 0;
    std::uint32_t lockoutExpertMode = 0; // reading mode of the home window
    std::uint32_t forceCourseInOrder = 0;
    std::uint32_t forceCourseCompletion = 0;
    std::int32_t fontSize = 0; // of test texts
    std::uint32_t hideBackToQuizButton = 0;
    std::uint32_t dailyRecommendedActivities = 0;
    std::uint32_t reserved = 0;
    MacRomanField<64> fontName; // of test texts, at most 62 characters
    char res[192] = {};

    bool operator==(const MiscRec&) const = default;
};

/// The stored image, field by field (see FieldList.h).
template<class Visitor, MaybeConst<MiscRec> R> constexpr void fields(Visitor& v, R& rec)
{
    v.number(rec.lockoutCompStories);
    v.number(rec.lockoutWizardScreen);
    v.number(rec.allowManualOverride);
    v.number(rec.forceUsersToLogon);
    v.number(rec.addUserFromLogonScreen);
    v.number(rec.lockoutMenuMode);
    v.number(rec.lockoutExpertMode);
    v.number(rec.forceCourseInOrder);
    v.number(rec.forceCourseCompletion);
    v.number(rec.fontSize);
    v.number(rec.hideBackToQuizButton);
    v.number(rec.dailyRecommendedActivities);
    v.number(rec.reserved); // the reserved parts are kept in memory, so copied as they are
    v.text(rec.fontName);
    v.bytes(rec.res);
}

inline constexpr std::size_t kMiscRecSize = 308;
/// The longest test font name, in Mac Roman bytes.
inline constexpr std::size_t kMiscFontNameMax = 62;

/// Writes the record's image at offset.
void writeMiscRec(RecordBytes& out, std::size_t offset, const MiscRec& rec);
/// Reads a record's image at offset; the font name comes back terminated.
MiscRec readMiscRec(const RecordBytes& in, std::size_t offset);
