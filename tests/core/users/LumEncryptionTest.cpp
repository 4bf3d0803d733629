/*
 * Pins down how a password is turned into its stored form and how a typed one is judged against
 * that form. The first test fixes the old transform byte by byte, the second the forms that new
 * passwords get, and the third gives both kinds, whole and spoiled, to the check.
 */
#include "core/users/LumEncryption.h"

#include "HashTestSupport.h"
#include "platform/passwords/PasswordHash.h"
#include "support/TestSeams.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Test passwords stay in named constants so that no failure message spells one out.
const std::string kPassword = "maple leaf";
// Shares its first nine characters with the other password, so a check that looked only at the
// beginning would wrongly accept it.
const std::string kOtherPassword = "maple leaves";

// The seams give the fastest password hashes.
class LumEncryptionTest : public ::testing::Test {
protected:
    lumtest::TestSeams mSeams;
};

std::vector<int> bytesOf(const std::string& s)
{
    std::vector<int> out;
    // Going through unsigned char keeps high bytes positive: 0xFC becomes 252, not -4.
    for (unsigned char c : s)
        out.push_back(c);
    return out;
}

} // namespace

TEST_F(LumEncryptionTest, TheOldTransformGivesTheBytesOldFilesHold)
{
    struct Case {
        std::string in;
        std::vector<int> out;
    };
    // The rows fit 3 * position * byte squared, mod 255, with 0 stored as 1, so position 0 gives
    // 1. In "abc", 'b' is 3 * 1 * 98 * 98 = 28812, which leaves 252, and 'c' is 3 * 2 * 99 * 99 =
    // 58806, which leaves 156.
    const Case cases[] = {
        {"abc", {1, 252, 156}}, {"", {}}, {"z", {1}}, // the first byte always becomes 1
        {"aU", {1, 1}}, // 3 * 1 * 85 * 85 is a multiple of 255: stored as 1
        {"a\xC8", {1, 228}}, // 200 counts as -56: 3 * 3136 mod 255; unsigned it would be 150
        {"ab\xFF", {1, 252, 6}}, // 255 counts as -1: 3 * 2 * 1
    };
    for (const auto& c : cases)
        EXPECT_EQ(bytesOf(LumEncryption::oldTransform(c.in)), c.out) << "case of length " << c.in.size();
}

TEST_F(LumEncryptionTest, AnEmptyPasswordIsStoredAsNothingAndOthersAsFreshHashes)
{
    EXPECT_EQ(LumEncryption::encryptPassword(""), std::string());
    const auto first = LumEncryption::encryptPassword(kPassword);
    const auto second = LumEncryption::encryptPassword(kPassword);
    // Stops the test here if either result is missing, because the lines below dereference both.
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(LumEncryption::isHashedForm(*first));
    EXPECT_NE(*first, *second);
    EXPECT_LE(first->size(), kMaxStoredPasswordBytes);
}

TEST_F(LumEncryptionTest, ChecksTypedPasswordsAgainstEveryStoredForm)
{
    const std::string hash = *LumEncryption::encryptPassword(kPassword);
    const std::string oldAbc = LumEncryption::oldTransform("abc");
    const std::string oldAccented = LumEncryption::oldTransform("\x8Etude"); // "étude" in Mac Roman
    using M = LumEncryption::Match;
    struct Case {
        const char* what;
        std::string stored;
        std::string typed;
        M expected;
    };
    // In the hash string the last '$' parts salt from hash, so cutting three characters before it
    // shortens the salt. The row with m=16,t=1 is accepted for hashing but answers No, since other
    // limits give another hash.
    const Case cases[] = {
        {"empty matches empty", "", "", M::Yes},
        {"empty refuses text", "", kPassword, M::No},
        {"hash matches its password", hash, kPassword, M::Yes},
        {"hash refuses another", hash, kOtherPassword, M::No},
        {"hash refuses empty", hash, "", M::No},
        {"old form matches", oldAbc, "abc", M::YesInOldForm},
        {"old form refuses another", oldAbc, "abd", M::No},
        {"old form refuses a longer one", oldAbc, "abcd", M::No},
        {"old form refuses empty", oldAbc, "", M::No},
        {"old form of Mac Roman bytes matches typed UTF-8", oldAccented, "\xC3\xA9tude", M::YesInOldForm},
        {"a broken hash string is damaged", "$argon2id$broken", "$argon2id$broken", M::Damaged},
        {"a hash cut inside its hash is damaged", hash.substr(0, hash.size() - 5), kPassword, M::Damaged},
        {"a hash cut inside its salt is damaged", hash.substr(0, hash.rfind('$') - 3), kPassword, M::Damaged},
        {"a hash naming 4 GiB is damaged", lumtest::withHashLimits(hash, "m=4194304,t=2,p=1"), kPassword, M::Damaged},
        {"a hash naming a million passes is damaged", lumtest::withHashLimits(hash, "m=8,t=1000000,p=1"), kPassword,
            M::Damaged},
        {"a hash within our limits is run", lumtest::withHashLimits(hash, "m=16,t=1,p=1"), kPassword, M::No},
        {"text the old transform cannot give is damaged", "garbage", "garbage", M::Damaged},
        {"old form with a changed first byte is damaged", "\x02" + oldAbc.substr(1), "abc", M::Damaged},
    };
    for (const auto& c : cases) {
        // The counter is process-wide, so only its change across this one check means anything.
        const auto hashesBefore = platform::passwordHashesRunForTesting();
        EXPECT_EQ(LumEncryption::checkPassword(c.stored, c.typed), c.expected) << c.what;
        if (c.expected == M::Damaged) { // refused before the library sees it
            EXPECT_EQ(platform::passwordHashesRunForTesting(), hashesBefore) << c.what;
        }
    }
}
