/*
 * Checks password hashing from making a hash to judging one that may be damaged or forged. Hashes
 * are text carrying their own limits and salt, so the tests can take a good one, change parts of
 * it and pass it back for verification. The fixture's seams hold hashing at the minimum strength,
 * a setting shared by the whole process. One test lifts it to see the callers' own choices, and
 * relies on the seams to restore it. Verification reads the limits from the hash, so the last test
 * checks that excessive ones are turned down.
 */
#include "platform/passwords/PasswordHash.h"
#include "support/TestSeams.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Test passwords stay in named constants so that no failure message spells one out.
const std::string kPassword = "river stone 42";
const std::string kOtherPassword = "river stone 43";

// The seams give the minimum strength and put the callers' choice back at the end.
class PasswordHashTest : public ::testing::Test {
protected:
    lumtest::TestSeams mSeams;
};

} // namespace

TEST_F(PasswordHashTest, AHashVerifiesItsOwnPasswordOnly)
{
    const auto hash = platform::hashPassword(kPassword);
    ASSERT_TRUE(hash.has_value());
    EXPECT_EQ(hash->rfind("$argon2id$", 0), 0u);
    EXPECT_LE(hash->size(), platform::kMaxPasswordHashLength);
    EXPECT_EQ(hash->find(kPassword), std::string::npos);

    EXPECT_TRUE(platform::verifyPassword(*hash, kPassword));
    EXPECT_FALSE(platform::verifyPassword(*hash, kOtherPassword));
    EXPECT_FALSE(platform::verifyPassword(*hash, ""));
    EXPECT_FALSE(platform::verifyPassword(*hash, kPassword.substr(1)));
}

TEST_F(PasswordHashTest, EveryHashHasItsOwnSalt)
{
    const auto first = platform::hashPassword(kPassword);
    const auto second = platform::hashPassword(kPassword);
    ASSERT_TRUE(first && second);
    // Equal passwords must still give different text. Both verify all the same, because each hash
    // carries the salt it was made with.
    EXPECT_NE(*first, *second);
    EXPECT_TRUE(platform::verifyPassword(*first, kPassword));
    EXPECT_TRUE(platform::verifyPassword(*second, kPassword));
}

TEST_F(PasswordHashTest, BytesOutsideAsciiAndNulBytesCount)
{
    const std::string accented = "\xC3\xA9t\xC3\xA9"; // UTF-8 "été"
    // The explicit length keeps all five bytes: a, b, NUL, c, d. Without it the constructor would
    // stop at the NUL and hold just "ab".
    const std::string withNul = std::string("ab\0cd", 5);
    const auto hash = platform::hashPassword(accented);
    const auto nulHash = platform::hashPassword(withNul);
    ASSERT_TRUE(hash && nulHash);
    EXPECT_TRUE(platform::verifyPassword(*hash, accented));
    EXPECT_FALSE(platform::verifyPassword(*hash, "\xE9t\xE9")); // the same word in Mac Roman
    EXPECT_TRUE(platform::verifyPassword(*nulHash, withNul));
    // This would match if the password's length were taken by looking for a NUL.
    EXPECT_FALSE(platform::verifyPassword(*nulHash, "ab"));
}

TEST_F(PasswordHashTest, MalformedHashesNeverVerify)
{
    const auto good = platform::hashPassword(kPassword);
    ASSERT_TRUE(good);
    // The NUL case keeps 12 characters, puts a NUL in place of the one at index 12 and goes on
    // from index 13. The length is unchanged, and in "$argon2id$v=19$" it is the 1 of 19 that is
    // lost.
    const std::string cases[] = {
        "",
        "$argon2id$",
        "$argon2id$v=19$m=8,t=1,p=1$garbage",
        good->substr(0, good->size() - 1), // cut short
        *good + "A", // one character too many
        std::string(good->c_str(), 12) + std::string(1, '\0') + good->substr(13), // a NUL inside
        std::string(200, 'x'),
    };
    for (const auto& hash : cases)
        EXPECT_FALSE(platform::verifyPassword(hash, kPassword)) << "case of length " << hash.size();
}

TEST_F(PasswordHashTest, TheTestStrengthOverridesTheCallersChoice)
{
    // Minimum limits: 8 KiB and one pass; interactive: 64 MiB and two passes.
    const auto forced = platform::hashPassword(kPassword, platform::PasswordStrength::Interactive);
    ASSERT_TRUE(forced);
    EXPECT_NE(forced->find("$m=8,t=1,"), std::string::npos);

    // With no override the argument counts again, and leaving it out means interactive: m is in
    // KiB, so 65536 is 64 MiB.
    platform::setPasswordHashStrengthForTesting(std::nullopt);
    const auto interactive = platform::hashPassword(kPassword);
    const auto minimum = platform::hashPassword(kPassword, platform::PasswordStrength::Minimum);
    ASSERT_TRUE(interactive && minimum);
    EXPECT_NE(interactive->find("$m=65536,t=2,"), std::string::npos);
    EXPECT_NE(minimum->find("$m=8,t=1,"), std::string::npos);
    EXPECT_TRUE(platform::verifyPassword(*interactive, kPassword));
}

TEST_F(PasswordHashTest, HashesAskingForFarMoreThanOurLimitsAreRefusedUnrun)
{
    const auto good = platform::hashPassword(kPassword);
    ASSERT_TRUE(good);
    // The same salt and digest under the limits a planted file might name.
    const std::size_t tail = good->find('$', good->find("p="));
    ASSERT_NE(tail, std::string::npos);
    // The tail starts at the dollar sign after "p=1", so this is "$salt$digest" with its leading
    // sign, ready to follow other limits.
    const std::string saltAndDigest = good->substr(tail);
    struct Case {
        const char* limits;
        bool acceptable;
    };
    // Besides the excessive values there are broken ones: a memory figure too large for 32 bits,
    // zero passes, and a list without its p field.
    const Case cases[] = {
        {"m=65536,t=2,p=1", true}, // our own interactive limits
        {"m=131072,t=4,p=1", true}, // twice them: still run
        {"m=4194304,t=2,p=1", false}, // 4 GiB
        {"m=65536,t=1000,p=1", false}, // a thousand passes
        {"m=65536,t=2,p=8", false}, // lanes the library never makes
        {"m=65536,t=0,p=1", false},
        {"m=99999999999999,t=2,p=1", false},
        {"m=65536,t=2", false},
    };
    for (const Case& c : cases) {
        const std::string hash = "$argon2id$v=19$" + std::string(c.limits) + saltAndDigest;
        // The accepted limits are only judged, not run: the digest was made under m=8,t=1 and
        // would not match under them. For the refused ones the answer must be Malformed, not the
        // Mismatch that an ordinary wrong password gives.
        EXPECT_EQ(platform::isAcceptableHash(hash), c.acceptable) << c.limits;
        if (!c.acceptable) {
            EXPECT_EQ(platform::checkPassword(hash, kPassword), platform::PasswordCheck::Malformed) << c.limits;
        }
    }
    EXPECT_EQ(platform::checkPassword(*good, kPassword), platform::PasswordCheck::Match);
    EXPECT_EQ(platform::checkPassword(*good, kOtherPassword), platform::PasswordCheck::Mismatch);
    EXPECT_EQ(platform::checkPassword("garbage", kPassword), platform::PasswordCheck::Malformed);
}
