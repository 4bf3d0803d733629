/*
 * Converts a test score between its in-memory form and a property-list dictionary. Names pass
 * through fieldForm on the way in, which bounds them to the field, and through fieldText on the
 * way out. Reading tolerates damaged entries: each value is checked for presence and type before
 * use, and a bad one falls back to zero or empty without failing the record.
 */
#include "core/records/ScoreRec.h"

#include "platform/text/MacRoman.h"

#include <cstring>
#include <limits>

namespace {

// These keys are the stored format, shared by writing and reading; changing one makes scores
// already saved under it read as missing.
const char* const kSpeedValue = "SpeedValue";
const char* const kPercentComp = "PercentComp";
const char* const kSeconds = "Seconds";
const char* const kName = "Name";
const char* const kSetName = "SetName";
const char* const kOptionSet = "PreSetOptionSet";
const char* const kOption = "PreSetOption";
const char* const kNormalMode = "NormalMode";

// Out-of-range values are clamped, not wrapped: 3000000000 reads as 2147483647.
std::int32_t int32Of(const platform::PlistValue* value)
{
    if (!value || !(value->isInteger() || value->isReal() || value->isBool()))
        return 0;
    const std::int64_t v = value->toInteger();
    if (v < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    if (v > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(v);
}

void readName(const platform::PlistValue& dictionary, const char* key, ScoreNameField& field)
{
    const platform::PlistValue* value = dictionary.find(key);
    ScoreRec::setField(field, value && value->isString() ? value->toString() : std::string());
}

} // namespace

platform::MacRomanText ScoreRec::fieldForm(std::string_view utf8)
{
    // Converted before cutting because the limit counts Mac Roman bytes: "é" takes two bytes in
    // UTF-8 but one here, and a cut can never split a character.
    std::string macRoman = platform::utf8ToMacRomanLossy(utf8).bytes();
    // A NUL would end the field early; a name never holds one.
    if (const auto nul = macRoman.find('\0'); nul != std::string::npos)
        macRoman.resize(nul);
    if (macRoman.size() > kMaxScoreNameBytes)
        macRoman.resize(kMaxScoreNameBytes);
    return platform::MacRomanText(std::move(macRoman));
}

void ScoreRec::setField(ScoreNameField& field, std::string_view utf8)
{
    field.setText(fieldForm(utf8));
}

std::string ScoreRec::fieldText(const ScoreNameField& field)
{
    return platform::macRomanToUtf8(field.text());
}

platform::PlistValue ScoreRec::toDictionary() const
{
    platform::PlistValue::Dict d;
    d[kSpeedValue] = platform::PlistValue(std::int64_t {speedValue});
    d[kPercentComp] = platform::PlistValue(std::int64_t {percentComp});
    d[kSeconds] = platform::PlistValue(static_cast<double>(seconds));
    d[kName] = platform::PlistValue(fieldText(name));
    d[kSetName] = platform::PlistValue(fieldText(setName));
    d[kOptionSet] = platform::PlistValue(fieldText(preSetOptionSet));
    d[kOption] = platform::PlistValue(fieldText(preSetOption));
    // Stored as a boolean, so any nonzero mode comes back as 1.
    d[kNormalMode] = platform::PlistValue(normalMode != 0);
    return platform::PlistValue(std::move(d));
}

ScoreRec ScoreRec::fromDictionary(const platform::PlistValue& dictionary)
{
    ScoreRec rec;
    rec.speedValue = int32Of(dictionary.find(kSpeedValue));
    rec.percentComp = int32Of(dictionary.find(kPercentComp));
    // Unlike the integers above, a boolean is not accepted here; seconds then keeps its initial 0.
    if (const platform::PlistValue* s = dictionary.find(kSeconds); s && (s->isReal() || s->isInteger()))
        rec.seconds = static_cast<float>(s->toReal());
    readName(dictionary, kName, rec.name);
    readName(dictionary, kSetName, rec.setName);
    readName(dictionary, kOptionSet, rec.preSetOptionSet);
    readName(dictionary, kOption, rec.preSetOption);
    const platform::PlistValue* mode = dictionary.find(kNormalMode);
    // A real number counts as mistyped and gives 0, even when it is nonzero.
    rec.normalMode = mode && (mode->isBool() || mode->isInteger()) && mode->toBool() ? 1 : 0;
    return rec;
}
