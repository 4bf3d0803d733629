#include "admin/results/BrsReport.h"

#include "core/users/LumAdmin.h"
#include "platform/text/MacRoman.h"

namespace {

constexpr std::size_t kMaxNameBytes = 254;

} // namespace

std::string BrsReport::reportLine(const std::string& userName, std::int32_t brs)
{
    std::string name = platform::utf8ToMacRomanLossy(userName).bytes();
    if (name.size() > kMaxNameBytes)
        name.resize(kMaxNameBytes);
    if (brs >= 1)
        return "User:  " + name + ", BRS = " + std::to_string(brs) + "\r";
    return "User:  " + name + ", BRS = Undetermined\r\r";
}

std::string BrsReport::report(const std::vector<std::string>& userNames)
{
    std::string text;
    for (const std::string& user : userNames)
        text += reportLine(user, LumAdmin::getCurrentBRSFromUser(user));
    return text;
}
