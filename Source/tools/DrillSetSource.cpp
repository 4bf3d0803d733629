/*
 * Turns the text of a drill set into drill records, and drill records into the bytes of a set
 * file. parse walks the source once, carrying two pieces of state from line to line: the option
 * set in force and the drill that is open. Each session line is built in a record of its own and
 * joins the open drill only when all its parts pass. Faults are collected as problems rather than
 * thrown, and encodeSetFile does not look at them, so a caller has to check the problems before
 * encoding.
 */
#include "tools/DrillSetSource.h"

#include "core/users/NameCheck.h"
#include "platform/text/MacRoman.h"
#include "tools/SourceLines.h"
#include "training/drills/DrillSessionFilesList.h"

#include <algorithm>
#include <cstring>
#include <set>

namespace {

// The session of a new drill in the drill editor: what a rule leaves unnamed keeps these.
DrillSessionRec newSession()
{
    // Speed type 1 with unit 0 is what "explicit 250 wpm" would give; applyRule overwrites only
    // the fields its rule needs.
    DrillSessionRec s;
    s.speedType = 1;
    s.brsFactor = 1.0;
    s.explicitSpeed = 250;
    s.unit = 0;
    s.speechSpeedMarker = kSpeechSpeedMarker;
    s.speechSpeed = 11;
    return s;
}

// Copies a name into a session field; false when it has no Mac Roman form or does not fit.
bool setName(SessionNameField& field, const std::string& utf8)
{
    // The size is measured after conversion: "é" is two bytes in UTF-8 but one in Mac Roman. The
    // field stays untouched on failure.
    auto mac = platform::utf8ToMacRoman(utf8);
    if (!mac || mac->empty() || mac->size() > SessionNameField::kMaxBytes)
        return false;
    field.setText(*mac);
    return true;
}

// The speed rule of a session; an empty answer, or the reason it cannot be used.
std::string applyRule(const std::string& text, DrillSessionRec& s)
{
    // The first word picks the rule and the word count must match it, so "base" alone falls
    // through to the last message. Fields are written only after the numbers pass.
    const auto words = splitWords(text);
    if (words.empty())
        return "a session needs a speed rule";
    const std::string& kind = words[0];
    double factor = 0;
    long long number = 0;
    // "base 1.5" gives speed type 0 and brsFactor 1.5; "goal 1.0" gives speed type 2 and
    // goalFactor 1.0.
    if ((kind == "base" || kind == "goal") && words.size() == 2) {
        if (!parseDecimal(words[1], factor) || factor <= 0 || factor > 10)
            return "\"" + kind + "\" takes a factor above 0 and at most 10";
        s.speedType = kind == "base" ? 0 : 2;
        (kind == "base" ? s.brsFactor : s.goalFactor) = factor;
        return {};
    }
    if (kind == "between" && words.size() == 2) {
        if (!parseInteger(words[1], number) || number < 1 || number > 100)
            return "\"between\" takes a percent from 1 to 100";
        s.speedType = 3;
        s.percentBetween = static_cast<std::int32_t>(number);
        return {};
    }
    if (kind == "explicit" && words.size() == 3) {
        // The position in this array is the stored unit, so its order must not change: "explicit
        // 900 cpm" gives speed 900 and unit 2.
        static const char* const kUnits[] = {"wpm", "cps", "cpm"};
        auto unit = std::find(std::begin(kUnits), std::end(kUnits), words[2]);
        if (!parseInteger(words[1], number) || number < 1 || number > 100000 || unit == std::end(kUnits))
            return "\"explicit\" takes a speed above 0 and a unit: wpm, cps or cpm";
        s.speedType = 1;
        s.explicitSpeed = static_cast<std::int32_t>(number);
        s.unit = static_cast<std::int32_t>(unit - std::begin(kUnits));
        return {};
    }
    return "\"" + text + "\" is not a speed rule (base F, goal F, between P, explicit N unit)";
}

} // namespace

DrillSetSource DrillSetSource::parse(const std::string& utf8Source)
{
    DrillSetSource out;
    std::string optionSet;
    std::set<std::string> names;
    // Points into out.drills, which may move its elements when it grows, so it is set again right
    // after each emplace_back.
    DrillEntry* current = nullptr;
    for (const SourceLine& line : sourceLines(utf8Source)) {
        auto problem = [&](const std::string& what) {
            out.problems.push_back("line " + std::to_string(line.number) + ": " + what);
        };
        // front() needs a line with text in it, so this loop relies on sourceLines handing out no
        // empty ones.
        if (line.text.front() == '[') {
            // Closing the drill first keeps sessions under a refused heading from landing in the
            // drill before it.
            current = nullptr;
            const std::string name = line.text.back() == ']' ? trimmed(line.text.substr(1, line.text.size() - 2)) : "";
            auto mac = platform::utf8ToMacRoman(name);
            if (!mac || mac->empty() || mac->size() > kMaxDrillNameBytes || mac->bytes()[0] == ' ') {
                problem("\"" + line.text + "\" is not a drill name in brackets (1 to 79 Mac Roman characters)");
                continue;
            }
            // A repeated name is reported, yet its drill is still opened so that its sessions are
            // checked too.
            if (!names.insert(mac->bytes()).second)
                problem("\"" + name + "\" is named twice");
            out.drills.emplace_back();
            current = &out.drills.back();
            current->header.name.setText(*mac);
            continue;
        }
        std::string key, value;
        if (!splitKeyValue(line.text, key, value)) {
            problem("expected \"[Drill Name]\" or \"key = value\"");
            continue;
        }
        if (key == "optionSet") {
            if (!isValidPathName(value, kMaxSetNameBytes))
                problem("\"" + value + "\" cannot be a set name");
            // Stays in force across drill headings until the next optionSet line.
            optionSet = value;
            continue;
        }
        if (key != "session") {
            problem("\"" + key + "\" is not optionSet or session");
            continue;
        }
        if (!current) {
            problem("a session comes before any drill");
            continue;
        }
        const auto parts = splitFields(value);
        if (parts.size() < 4 || parts.size() > 5) {
            problem("a session is \"text set | text | option | speed rule\", optionally \"| speech N\"");
            continue;
        }
        // The names that follow are checked for form only; parse does not look up whether such a
        // set, text or option exists.
        DrillSessionRec s = newSession();
        if (optionSet.empty() || !setName(s.optSet, optionSet)) {
            problem("a session needs the optionSet named before it");
            continue;
        }
        if (!isValidPathName(parts[0], kMaxSetNameBytes) || !setName(s.textSet, parts[0])) {
            problem("\"" + parts[0] + "\" cannot be a drill text set name");
            continue;
        }
        if (!isValidPathName(parts[1], SessionNameField::kMaxBytes) || !setName(s.textName, parts[1])) {
            problem("\"" + parts[1] + "\" cannot be a drill text name");
            continue;
        }
        if (!setName(s.optName, parts[2])) {
            problem("\"" + parts[2] + "\" cannot be an option name");
            continue;
        }
        if (std::string why = applyRule(parts[3], s); !why.empty()) {
            problem(why);
            continue;
        }
        // The optional fifth part replaces the default speech speed: "speech 12" stores 12 instead
        // of 11.
        if (parts.size() == 5) {
            const auto words = splitWords(parts[4]);
            long long speech = 0;
            if (words.size() != 2 || words[0] != "speech" || !parseInteger(words[1], speech) || speech < 1
                || speech > 20) {
                problem("\"" + parts[4] + "\" is not \"speech N\" with N from 1 to 20");
                continue;
            }
            s.speechSpeed = static_cast<std::int32_t>(speech);
        }
        current->sessions.push_back(s);
        // The header's count has to agree with the session list, so it is renewed with each
        // session added.
        current->header.sessionCount = static_cast<std::int16_t>(current->sessions.size());
    }
    if (out.drills.empty())
        out.problems.push_back("the set has no drill");
    // A drill whose session lines were all refused is reported here as well, by name since no
    // single line is at fault.
    for (const DrillEntry& drill : out.drills)
        if (drill.sessions.empty())
            out.problems.push_back(platform::macRomanToUtf8(drill.header.name.text()) + ": the drill has no session");
    return out;
}

std::string DrillSetSource::encodeSetFile(const std::vector<DrillEntry>& drills)
{
    // Sorts a copy, leaving the caller's drills in source order; drills that compare equal keep
    // that order.
    std::vector<DrillEntry> sorted = drills;
    std::stable_sort(sorted.begin(), sorted.end(), [](const DrillEntry& a, const DrillEntry& b) {
        return DrillSessionFilesList::compareDrillNames(a.header, b.header);
    });
    return DrillSessionFilesList::encodeDrills(sorted);
}
