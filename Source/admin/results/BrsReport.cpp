/*
 * Builds the report by looking up each user's current speed and appending that user's line to one
 * Mac Roman text; an empty user list gives an empty text.
 */
#include "admin/results/BrsReport.h"

#include "core/users/LumAdmin.h"
#include "platform/text/MacRoman.h"

namespace {

constexpr std::size_t kMaxNameBytes = 254;

} // namespace

platform::MacRomanText BrsReport::reportLine(const std::string& userName, std::int32_t brs)
{
    const platform::MacRomanText line
        = platform::MacRomanText("User:  ") + platform::utf8ToMacRomanLossy(userName).cut(kMaxNameBytes);
    // A speed of 1 is the lowest that is printed; 0 and negative values read as undetermined.
    if (brs >= 1)
        return line + platform::MacRomanText(", BRS = " + std::to_string(brs) + "\r");
    return line + platform::MacRomanText(", BRS = Undetermined\r\r");
}

platform::MacRomanText BrsReport::report(const std::vector<std::string>& userNames)
{
    platform::MacRomanText text;
    for (const std::string& user : userNames)
        text += reportLine(user, LumAdmin::getCurrentBRSFromUser(user));
    return text;
}
