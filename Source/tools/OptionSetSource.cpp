/*
 * Turns the text of an option set into reading-option records, and such records into the bytes of
 * a set file. A heading opens an option filled with defaults, a preset may then replace them all,
 * and field lines change single values on top. Most fields go through one table that gives the
 * count and range of their numbers and a setter, so a new numeric field needs only a new row. How
 * the speeds relate is checked after the last line, when each option has its final values.
 */
#include "tools/OptionSetSource.h"

#include "core/optionsets/CustomOptionsFiles.h"
#include "core/records/PCRec.h"
#include "core/settings/StandardOptions.h"
#include "platform/text/MacRoman.h"
#include "tools/SourceLines.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <set>

namespace {

using Values = std::vector<long long>;

// One settable field: how many numbers it takes, their range, and where they go.
struct Field {
    // Compared exactly with the key in the source, including upper and lower case.
    const char* key;
    int count;
    long long low;
    long long high;
    // Called only once the count and range have been checked, so a setter may index the values
    // without testing them.
    std::function<void(OptRec&, const Values&)> set;
};

// Setter for a number held directly in OptRec. The cast to the member's type is unchecked, so the
// row's range must fit that type.
template<class T> std::function<void(OptRec&, const Values&)> into(T OptRec::*member)
{
    return [member](OptRec& rec, const Values& v) { rec.*member = static_cast<T>(v[0]); };
}

// Setter for a colour. The source gives three components and the fourth is fixed: "fontColor =
// 65535 0 0" stores 65535, 0, 0, 65535.
std::function<void(OptRec&, const Values&)> colour(ColorRec FontRec::*member)
{
    return [member](OptRec& rec, const Values& v) {
        rec.font.*member = {
            static_cast<std::int32_t>(v[0]), static_cast<std::int32_t>(v[1]), static_cast<std::int32_t>(v[2]), 65535};
    };
}

// Setter for a number one level down: the first pointer picks the part of OptRec, the second the
// member within it.
template<class T, class Sub> std::function<void(OptRec&, const Values&)> inside(Sub OptRec::*part, T Sub::*member)
{
    return [part, member](OptRec& rec, const Values& v) { (rec.*part).*member = static_cast<T>(v[0]); };
}

// The largest signed 32-bit value, used as the upper limit where a field has no tighter one.
constexpr long long kMaxInt = 2147483647;
constexpr long long kMaxDelay = 10000; // milliseconds

const std::vector<Field>& fieldTable()
{
    // Built on the first call and shared from then on. Both limits of a row are inclusive; the
    // timer's upper one works out at 32767 * 60 = 1966020.
    static const std::vector<Field> table = {
        {"lowSpeed", 1, 1, kMaxInt, into(&OptRec::lowSpeed)},
        {"highSpeed", 1, 1, kMaxInt, into(&OptRec::highSpeed)},
        {"speed", 1, 1, kMaxInt, into(&OptRec::speed)},
        {"speechSpeed", 1, 1, 20, into(&OptRec::speechSpeed)},
        {"timer", 1, 0, 32767 * 60, into(&OptRec::timer)},
        {"unit", 1, 0, 2, into(&OptRec::unit)},
        {"windowWidth", 1, 100, kMaxInt, into(&OptRec::windowWidth)},
        {"windowHeight", 1, 100, kMaxInt, into(&OptRec::windowHeight)},
        {"burstType", 1, 0, 4, inside(&OptRec::burst, &BurstRec::burstType)},
        {"burstNum", 1, 1, 999, inside(&OptRec::burst, &BurstRec::burstNum)},
        {"longWordDelay", 1, 0, kMaxDelay, inside(&OptRec::delay, &DelayRec::longWordDelay)},
        {"wordLength", 1, 1, 255, inside(&OptRec::delay, &DelayRec::wordLength)},
        {"sentenceDelay", 1, 0, kMaxDelay, inside(&OptRec::delay, &DelayRec::sentenceDelay)},
        {"punctuationDelay", 1, 0, kMaxDelay, inside(&OptRec::delay, &DelayRec::punctuationDelay)},
        {"beginningOfLineDelay", 1, 0, kMaxDelay, inside(&OptRec::delay, &DelayRec::beginningOfLineDelay)},
        {"beginningOfPageDelay", 1, 0, kMaxDelay, inside(&OptRec::delay, &DelayRec::beginningOfPageDelay)},
        {"minimumDelay", 1, 0, kMaxDelay, inside(&OptRec::delay, &DelayRec::minimumDelay)},
        {"bFixed", 1, 0, 1, inside(&OptRec::delay, &DelayRec::bFixed)},
        {"bLongWordDelay", 1, 0, 1, inside(&OptRec::delay, &DelayRec::bLongWordDelay)},
        {"bSentenceDelay", 1, 0, 1, inside(&OptRec::delay, &DelayRec::bSentenceDelay)},
        {"bPuctuationDelay", 1, 0, 1, inside(&OptRec::delay, &DelayRec::bPuctuationDelay)},
        {"bBeginningOfLineDelay", 1, 0, 1, inside(&OptRec::delay, &DelayRec::bBeginningOfLineDelay)},
        {"bBeginningOfPageDelay", 1, 0, 1, inside(&OptRec::delay, &DelayRec::bBeginningOfPageDelay)},
        {"bMinimumDelay", 1, 0, 1, inside(&OptRec::delay, &DelayRec::bMinimumDelay)},
        {"fontColor", 3, 0, 65535, colour(&FontRec::fontColor)},
        {"backgroundColor", 3, 0, 65535, colour(&FontRec::backgroundColor)},
        {"highlightBackgroundColor", 3, 0, 65535, colour(&FontRec::highlightBackgroundColor)},
        {"highlightFontColor", 3, 0, 65535, colour(&FontRec::highlightFontColor)},
        {"margin", 1, 10, 100000, inside(&OptRec::font, &FontRec::margin)},
        // The traits the set files keep: 1 bold, 2, 4 and 8.
        {"style", 1, 0, 15, inside(&OptRec::font, &FontRec::style)},
        {"size", 1, 6, 300, inside(&OptRec::font, &FontRec::size)},
        {"mode", 1, 0, 4, inside(&OptRec::displayMode, &DisplayModeRec::mode)},
        {"modeOpt", 1, 0, 9, inside(&OptRec::displayMode, &DisplayModeRec::modeOpt)},
        {"modeOptNum", 1, 1, 99, inside(&OptRec::displayMode, &DisplayModeRec::modeOptNum)},
        {"modeOptCombineRes", 1, 0, 1, inside(&OptRec::displayMode, &DisplayModeRec::modeOptCombineRes)},
        {"hideProgress", 1, 0, 1, into(&OptRec::hideProgress)},
        {"hideControls", 1, 0, 1, into(&OptRec::hideControls)},
    };
    return table;
}

// The option's name as the set file keeps it; empty when it cannot be one.
platform::MacRomanText macRomanOptionName(const std::string& name)
{
    // An empty result can stand for refusal because an empty name is itself refused. The length
    // limit counts Mac Roman bytes, not UTF-8 ones.
    auto mac = platform::utf8ToMacRoman(name);
    if (!mac || mac->empty() || mac->size() > kMaxOptionNameBytes || mac->bytes()[0] == ' ')
        return {};
    return *mac;
}

} // namespace

OptionSetSource OptionSetSource::parse(const std::string& utf8Source)
{
    OptionSetSource out;
    std::set<platform::MacRomanText> names;
    // Points into out.options and is set again after each emplace_back, as growth may move the
    // elements. While it is null, field lines are refused.
    OptionFileRec* current = nullptr;
    bool fieldsSeen = false;
    std::set<std::string> keysSeen;
    for (const SourceLine& line : sourceLines(utf8Source)) {
        auto problem = [&](const std::string& what) {
            out.problems.push_back("line " + std::to_string(line.number) + ": " + what);
        };
        if (line.text.front() == '[') {
            // This test also protects the substr below: a lone "[" ends in "[", so it is refused
            // before its length less 2 could wrap around.
            if (line.text.back() != ']') {
                problem("an option name needs its closing \"]\"");
                // Without this, the fields under a refused heading would change the option before
                // it.
                current = nullptr;
                continue;
            }
            const std::string name = trimmed(line.text.substr(1, line.text.size() - 2));
            const platform::MacRomanText mac = macRomanOptionName(name);
            if (mac.empty()) {
                problem("\"" + name + "\" cannot be an option name (1 to 63 Mac Roman characters)");
                current = nullptr;
                continue;
            }
            if (!names.insert(mac).second)
                problem("\"" + name + "\" is named twice");
            out.options.emplace_back();
            current = &out.options.back();
            current->name.setText(mac);
            // The source has to name only what differs from these defaults.
            StandardOptions::defaultWindowOptions(current->options);
            // Both records of what was seen belong to one option, so the next may set the same
            // keys again.
            fieldsSeen = false;
            keysSeen.clear();
            continue;
        }
        std::string key, value;
        if (!splitKeyValue(line.text, key, value)) {
            problem("expected \"[Option Name]\" or \"field = value\"");
            continue;
        }
        if (!current) {
            problem("\"" + key + "\" comes before any option");
            continue;
        }
        // The key is noted before its value is checked, so a second line for it is refused even
        // when the first was unusable. This also limits an option to one preset.
        if (!keysSeen.insert(key).second) {
            problem("\"" + key + "\" is set twice");
            continue;
        }
        if (key == "preset") {
            long long code = 0;
            // A preset overwrites the whole record, so one named after a field would wipe that
            // field out.
            if (fieldsSeen || !parseInteger(value, code) || code < StandardOptions::kFirstPreset
                || code > StandardOptions::kLastPreset) {
                problem("a preset is a code from 4000 to 4031, named before any field");
                continue;
            }
            // Cleared first, so that none of the defaults set at the heading can remain beneath
            // the preset.
            current->options = OptRec {};
            StandardOptions::getStandardOption(current->options, static_cast<int>(code));
            continue;
        }
        // Set before the key and value are checked, so even a refused field line rules out a later
        // preset.
        fieldsSeen = true;
        // Handled apart from the table because its value is text, taken whole with any blanks
        // inside it.
        if (key == "fontName") {
            auto mac = platform::utf8ToMacRoman(value);
            if (!mac || mac->empty() || mac->size() > 79) {
                problem("a font name has 1 to 79 Mac Roman characters");
                continue;
            }
            current->options.font.fontName.setText(*mac);
            continue;
        }
        const auto& table = fieldTable();
        auto field = std::find_if(table.begin(), table.end(), [&](const Field& f) { return key == f.key; });
        if (field == table.end()) {
            problem("\"" + key + "\" is not a field of the reading options");
            continue;
        }
        Values values;
        bool ok = true;
        // After the first bad word ok stays false and the rest are no longer parsed. "fontColor =
        // 0 70000 0" fails at 70000, which is above 65535.
        for (const std::string& word : splitWords(value)) {
            long long number = 0;
            ok = ok && parseInteger(word, number) && number >= field->low && number <= field->high;
            values.push_back(number);
        }
        // The count test also catches an empty value, which leaves ok true but yields no numbers.
        if (!ok || static_cast<int>(values.size()) != field->count) {
            problem("\"" + key + "\" takes " + std::to_string(field->count) + " whole number(s) from "
                + std::to_string(field->low) + " to " + std::to_string(field->high));
            continue;
        }
        field->set(current->options, values);
    }
    // Waits until all lines are read because the three speeds may come in any order, or from the
    // defaults or a preset. With lowSpeed 100 and highSpeed 400, a speed of 400 passes and 401
    // does not; equal limits are refused.
    for (const OptionFileRec& option : out.options) {
        const OptRec& o = option.options;
        if (o.lowSpeed >= o.highSpeed || o.speed < o.lowSpeed || o.speed > o.highSpeed)
            out.problems.push_back(
                platform::macRomanToUtf8(option.name.text()) + ": the speed must lie within lowSpeed and highSpeed");
    }
    if (out.options.empty())
        out.problems.push_back("the set has no option");
    return out;
}

std::string OptionSetSource::encodeSetFile(const std::vector<OptionFileRec>& options)
{
    // Sorts a copy by the Mac Roman name, so the caller's list keeps its source order.
    std::vector<OptionFileRec> sorted = options;
    std::stable_sort(sorted.begin(), sorted.end(),
        [](const OptionFileRec& a, const OptionFileRec& b) { return a.name.text() < b.name.text(); });
    std::string bytes;
    // The image is the encoded records one after another, with no count or header added here; an
    // empty list gives an empty string.
    for (const OptionFileRec& option : sorted)
        bytes += encodePCRec(CustomOptionsFiles::convertToPCRec(option));
    return bytes;
}
