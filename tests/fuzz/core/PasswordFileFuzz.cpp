// A user's ".PSWD", whatever it holds, is checked without touching what it does not accept:
// a wrong or damaged file stays as it was, and a file that accepts the typed password (in
// either stored form) accepts it again afterwards, rewritten only as a hash. The input is
// the typed password, a line end, then the file's bytes.
#include "core/users/LumAdmin.h"
#include "core/users/LumEncryption.h"
#include "core/users/PasswordCheckResult.h"
#include "core/users/UserFolders.h"
#include "platform/files/FileSystem.h"

#include "support/FuzzCheck.h"
#include "support/FuzzDataFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input = lumfuzz::bytesOf(data, size);
    const std::size_t lineEnd = input.find('\n');
    if (lineEnd == std::string::npos)
        return 0;
    const std::string typed = input.substr(0, lineEnd);
    const std::string stored = input.substr(lineEnd + 1);
    const std::string user = "Émile";
    const std::string path = lumfuzz::freshFolder("Users/" + user) + UserFolders::kPasswordFile;
    lumfuzz::check(platform::fs::writeFileAtomically(path, stored) == 0, "the password file is written");

    const PasswordCheckResult result = LumAdmin::checkPasswordForUser(typed, user);
    lumfuzz::check(result != PasswordCheckResult::NoPasswordFile && result != PasswordCheckResult::Lost,
        "a password file that is there is checked");
    const std::string after = lumfuzz::fileBytes(path);
    if (result != PasswordCheckResult::Correct) {
        lumfuzz::checkSameBytes(after, stored, "a password file that does not match is left alone");
        return 0;
    }
    if (after != stored) {
        lumfuzz::check(!after.empty() && after.back() == '\0', "a rewritten password file ends in its NUL");
        lumfuzz::check(LumEncryption::isHashedForm(after), "a rewritten password file holds a hash");
    }
    lumfuzz::check(LumAdmin::checkPasswordForUser(typed, user) == PasswordCheckResult::Correct,
        "a password that matched matches again");
    return 0;
}
