#include "core/records/MiscRec.h"

#include "core/records/RecordBytes.h"

namespace {
constexpr std::size_t kFontName = 52;
constexpr std::size_t kRes = 116;
} // namespace

void writeMiscRec(RecordBytes& out, std::size_t offset, const MiscRec& rec)
{
    out.putUInt32(offset, rec.lockoutCompStories);
    out.putUInt32(offset + 4, rec.lockoutWizardScreen);
    out.putUInt32(offset + 8, rec.allowManualOverride);
    out.putUInt32(offset + 12, rec.forceUsersToLogon);
    out.putUInt32(offset + 16, rec.addUserFromLogonScreen);
    out.putUInt32(offset + 20, rec.lockoutMenuMode);
    out.putUInt32(offset + 24, rec.lockoutExpertMode);
    out.putUInt32(offset + 28, rec.forceCourseInOrder);
    out.putUInt32(offset + 32, rec.forceCourseCompletion);
    out.putInt32(offset + 36, rec.fontSize);
    out.putUInt32(offset + 40, rec.hideBackToQuizButton);
    out.putUInt32(offset + 44, rec.dailyRecommendedActivities);
    out.putUInt32(offset + 48, rec.reserved);
    out.putText(offset + kFontName, rec.fontName, sizeof rec.fontName);
    out.putBytes(offset + kRes, rec.res, sizeof rec.res);
}

MiscRec readMiscRec(const RecordBytes& in, std::size_t offset)
{
    MiscRec rec;
    rec.lockoutCompStories = in.uint32At(offset);
    rec.lockoutWizardScreen = in.uint32At(offset + 4);
    rec.allowManualOverride = in.uint32At(offset + 8);
    rec.forceUsersToLogon = in.uint32At(offset + 12);
    rec.addUserFromLogonScreen = in.uint32At(offset + 16);
    rec.lockoutMenuMode = in.uint32At(offset + 20);
    rec.lockoutExpertMode = in.uint32At(offset + 24);
    rec.forceCourseInOrder = in.uint32At(offset + 28);
    rec.forceCourseCompletion = in.uint32At(offset + 32);
    rec.fontSize = in.int32At(offset + 36);
    rec.hideBackToQuizButton = in.uint32At(offset + 40);
    rec.dailyRecommendedActivities = in.uint32At(offset + 44);
    rec.reserved = in.uint32At(offset + 48);
    in.textAt(offset + kFontName, rec.fontName, sizeof rec.fontName);
    in.bytesAt(offset + kRes, rec.res, sizeof rec.res);
    return rec;
}
