#include "course/files/CourseFileParser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <system_error>
#include <vector>

namespace {

constexpr int kValueLines[kActivityTypeCount] = {3, 4, 4, 12, 3, 4, 5, 5, 5, 5, 5};

/// Hands out a course file's text a piece at a time, as the course files have always been
/// read: up to and including a line feed, at most kMaxLineBytes bytes. Each piece is read as
/// a C string, so its text ends at a NUL byte.
class LinePieces final {
public:
    explicit LinePieces(std::string_view bytes)
        : mBytes(bytes)
    {
    }

    bool next(std::string_view& piece)
    {
        if (mAt >= mBytes.size())
            return false;
        std::string_view rest = mBytes.substr(mAt, CourseFileParser::kMaxLineBytes);
        if (const auto lf = rest.find('\n'); lf != std::string_view::npos)
            rest = rest.substr(0, lf + 1);
        mAt += rest.size();
        if (const auto nul = rest.find('\0'); nul != std::string_view::npos)
            rest = rest.substr(0, nul);
        piece = rest;
        return true;
    }

private:
    std::string_view mBytes;
    std::size_t mAt = 0;
};

/// The type whose keyword comes first in the test order among those the piece contains;
/// -1 when it contains none.
int keywordType(std::string_view piece)
{
    for (int type = 0; type < kActivityTypeCount; ++type)
        if (piece.find(activityKeyword(type)) != std::string_view::npos)
            return type;
    return -1;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

/// A quoted value of the file, as the Mac Roman bytes it is, cut to the field.
template<std::size_t N> void copyValue(MacRomanField<N>& field, std::string_view value)
{
    field.setText(platform::MacRomanText(value));
}

std::uint32_t speedModeOf(std::string_view value)
{
    return value == "RELATIVE_SPEED" ? kRelativeSpeedMode : 1;
}

std::int32_t unitOf(std::string_view value)
{
    if (value == "WPM")
        return 0;
    if (value == "CPS")
        return 1;
    return 2;
}

std::int32_t colorOf(std::string_view value)
{
    return value == "BLACK_ON_WHITE" ? kBlackOnWhite : kWhiteOnBlack;
}

std::int16_t levelOf(std::string_view value)
{
    // The level keeps the low 16 bits of the number.
    const auto bits = static_cast<std::uint16_t>(static_cast<std::uint32_t>(CourseFileParser::wholeNumberOf(value)));
    return static_cast<std::int16_t>(bits);
}

void fillGame(GameActivity& game, const std::vector<std::string_view>& v)
{
    copyValue(game.title, v[0]);
    copyValue(game.description, v[1]);
    copyValue(game.textFile, v[2]);
    game.color = colorOf(v[3]);
    game.level = levelOf(v[4]);
}

// The base-speed test and the self-paced test carry the same four values.
template<class TestActivity> void fillTest(TestActivity& test, const std::vector<std::string_view>& v)
{
    copyValue(test.title, v[0]);
    copyValue(test.description, v[1]);
    copyValue(test.testSet, v[2]);
    copyValue(test.storyPart, v[3]);
}

void fill(Activity& a, const std::vector<std::string_view>& v)
{
    switch (a.type) {
    case READING_TIPS:
        copyValue(a.readingTips.title, v[0]);
        copyValue(a.readingTips.description, v[1]);
        copyValue(a.readingTips.tipsFile, v[2]);
        break;
    case DETERMINE_BRS:
        fillTest(a.determineBRS, v);
        break;
    case SELF_PACED_TEST:
        fillTest(a.selfPacedTest, v);
        break;
    case FORCE_SPEED_TEST: {
        FORCE_SPEED_TEST_Activity& f = a.forceSpeedTest;
        copyValue(f.title, v[0]);
        copyValue(f.description, v[1]);
        copyValue(f.text1, v[2]);
        copyValue(f.text2, v[3]);
        copyValue(f.text3, v[4]);
        copyValue(f.text4, v[5]);
        f.speedMode = speedModeOf(v[6]);
        f.factor = CourseFileParser::decimalOf(v[7]);
        f.flag = v[8] == "TRUE" ? 1 : 0;
        f.number1 = CourseFileParser::wholeNumberOf(v[9]);
        f.unit = unitOf(v[10]);
        f.number2 = CourseFileParser::wholeNumberOf(v[11]);
        break;
    }
    case WARM_UP_DRILL:
        copyValue(a.warmUpDrill.title, v[0]);
        copyValue(a.warmUpDrill.description, v[1]);
        copyValue(a.warmUpDrill.drillName, v[2]);
        break;
    case NORMAL_DRILL:
        copyValue(a.normalDrill.title, v[0]);
        copyValue(a.normalDrill.description, v[1]);
        copyValue(a.normalDrill.drillSet, v[2]);
        copyValue(a.normalDrill.drillName, v[3]);
        break;
    case GAME1:
        fillGame(a.game1, v);
        break;
    case GAME2:
        fillGame(a.game2, v);
        break;
    case GAME3:
        fillGame(a.game3, v);
        break;
    case GAME4:
        fillGame(a.game4, v);
        break;
    case GAME5:
        fillGame(a.game5, v);
        break;
    default:
        break;
    }
}

} // namespace

int CourseFileParser::valueLineCount(std::int32_t type)
{
    return type >= 0 && type < kActivityTypeCount ? kValueLines[type] : 0;
}

std::string_view CourseFileParser::valueOf(std::string_view line)
{
    const auto open = line.find('"');
    if (open == std::string_view::npos)
        return {};
    const auto close = line.find('"', open + 1);
    if (close == std::string_view::npos)
        return {};
    return line.substr(open + 1, close - open - 1);
}

std::int32_t CourseFileParser::wholeNumberOf(std::string_view value)
{
    std::size_t at = 0;
    while (at < value.size() && isBlank(value[at]))
        ++at;
    bool negative = false;
    if (at < value.size() && (value[at] == '+' || value[at] == '-')) {
        negative = value[at] == '-';
        ++at;
    }
    // Digits past the 32-bit range keep the number at its limit.
    constexpr std::int64_t kLimit = std::int64_t {std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t number = 0;
    for (; at < value.size() && isDigit(value[at]); ++at)
        number = std::min(number * 10 + (value[at] - '0'), kLimit);
    if (negative)
        return static_cast<std::int32_t>(-number);
    return static_cast<std::int32_t>(std::min<std::int64_t>(number, std::numeric_limits<std::int32_t>::max()));
}

float CourseFileParser::decimalOf(std::string_view value)
{
    std::size_t at = 0;
    while (at < value.size() && isBlank(value[at]))
        ++at;
    bool negative = false;
    if (at < value.size() && (value[at] == '+' || value[at] == '-')) {
        negative = value[at] == '-';
        ++at;
    }
    // Only digits and a point begin a number here: no "inf" or "nan" from a course file.
    if (at >= value.size() || !(isDigit(value[at]) || value[at] == '.'))
        return 0;
    float number = 0;
    const char* begin = value.data() + at;
    const auto [end, error] = std::from_chars(begin, value.data() + value.size(), number, std::chars_format::general);
    if (error != std::errc {} || end == begin || !std::isfinite(number))
        return 0;
    return negative ? -number : number;
}

void CourseFileParser::parse(std::string_view bytes, CourseDef& def)
{
    for (Activity& entry : def.activities)
        entry = Activity {};
    def.numActivities = 0;
    LinePieces pieces(bytes);
    // One activity at a time is read whole before it takes its entry, so that one the file
    // ends inside leaves nothing behind.
    const auto scratch = std::make_unique<Activity>();
    std::vector<std::string_view> values;
    std::string_view piece;
    while (pieces.next(piece)) {
        if (!piece.empty() && piece.front() == '/')
            continue;
        const int type = keywordType(piece);
        if (type < 0)
            continue;
        values.clear();
        std::string_view line;
        while (static_cast<int>(values.size()) < kValueLines[type] && pieces.next(line))
            values.push_back(valueOf(line));
        if (static_cast<int>(values.size()) < kValueLines[type])
            break; // the file ended inside the activity
        if (def.numActivities >= kMaxActivities)
            continue; // read past, so that its values are not taken for keywords
        *scratch = Activity {};
        scratch->type = type;
        fill(*scratch, values);
        def.activities[def.numActivities++] = *scratch;
    }
}
