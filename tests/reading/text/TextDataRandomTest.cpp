/*
 * Throws long random runs of calls at TextData, each round on a fresh object and a freshly drawn
 * text, and looks at the result after every step. The first test mixes reading, stepping,
 * positioning and searching, and checks the cursor and the pointers handed out. The second keeps
 * to cursor moves over UTF-8 text built from whole characters and checks that the cursor rests on
 * a character's first byte. The generators have fixed seeds, so a failing run can be repeated with
 * the same standard library.
 */
#include "reading/text/TextData.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// Random operations on random texts: the cursor must stay within the text after every step,
// and every pointer the buffer answers must lie within it. Built with the sanitizers, any read
// past the text's exact buffer stops the run.

std::string randomText(std::mt19937& rng, int kind)
{
    std::uniform_int_distribution<int> length(0, 60);
    // Zero is a possible length, so an empty text can turn up for any kind, not just for kind 3.
    const int n = length(rng);
    std::string text;
    static constexpr char kSeparators[] = {'\t', '\r', ' '};
    static constexpr char kWordish[] = {'a', 'B', '.', '!', '?', '\n', ' ', '\r', '\t', ',', '"'};
    for (int i = 0; i < n; ++i) {
        switch (kind) {
        case 0: // all separators
            text += kSeparators[std::uniform_int_distribution<int>(0, 2)(rng)];
            break;
        case 1: // any byte at all
            text += static_cast<char>(std::uniform_int_distribution<int>(0, 255)(rng));
            break;
        default: // words, marks and line ends
            // The distribution includes its upper bound, hence the minus one: 11 one-byte entries
            // give the indexes 0 to 10.
            text += kWordish[std::uniform_int_distribution<int>(0, sizeof kWordish - 1)(rng)];
            break;
        }
    }
    // Kind 3 draws its characters through the default branch and then drops them, which guarantees
    // that every fourth round of the first test runs on an empty text.
    return kind == 3 ? std::string() : text;
}

void checkInRange(const TextData& data)
{
    TextOffset size = 0;
    data.bufferAndSize(size);
    // The cursor may equal the size: that is the end of the text, one past the last byte.
    ASSERT_GE(data.current(), 0);
    ASSERT_LE(data.current(), size);
}

void checkPointer(const TextData& data, const char* p, TextOffset length)
{
    // Null is a valid answer, given when there is nothing to deliver, and has no range to check.
    if (!p)
        return;
    TextOffset size = 0;
    const char* begin = data.bufferAndSize(size);
    ASSERT_GE(p, begin);
    ASSERT_LE(p + length, begin + size);
}

TEST(TextDataRandom, CursorStaysInRangeAndNothingReadsOutOfBounds)
{
    std::mt19937 rng(20261219);
    std::uniform_int_distribution<int> op(0, 21);
    // Texts have at most 60 bytes, so these amounts go below zero as well as beyond the end of the
    // longest text.
    std::uniform_int_distribution<int> amount(-5, 70);
    for (int round = 0; round < 3000; ++round) {
        const int kind = round % 4;
        const std::string text = randomText(rng, kind);
        // Kinds repeat every 4 rounds and encodings every 3, so 12 rounds in a row pair each kind
        // with both encodings. Random bytes thus also get loaded as UTF-8, mostly malformed.
        const TextEncoding encoding = round % 3 == 0 ? TextEncoding::Utf8 : TextEncoding::MacRoman;
        TextData data;
        data.initData(text, encoding);
        for (int step = 0; step < 60; ++step) {
            TextOffset length = 0;
            std::int32_t sentences = 0;
            char separator = 0;
            bool endWithCR = false;
            const int n = amount(rng);
            switch (op(rng)) {
            case 0:
                checkPointer(data, data.getNextWordAndLength(length, sentences, true, separator, endWithCR), length);
                break;
            case 1:
                checkPointer(data, data.getNextWordAndLength(length, sentences, false, separator, endWithCR), length);
                break;
            case 2:
                checkPointer(data, data.getNextFormattedLineAndLength(length), length);
                break;
            case 3:
                data.backWords(n, false);
                break;
            case 4:
                data.backWords(n, true);
                break;
            case 5:
                data.forwardWords(n);
                break;
            case 6:
                data.backChars(n);
                break;
            case 7:
                data.forwardChars(n);
                break;
            case 8:
                (void)data.needToGoBack(n);
                break;
            case 9:
                data.pointToNextWord();
                break;
            case 10:
                // Gives percentages from -30 (n = -5) to 120 (n = 70), outside 0 to 100 on both
                // sides.
                data.setData(n * 2 - 20);
                break;
            case 11:
                data.setCurrent(n);
                break;
            case 12:
                // The LL suffix makes this a 64-bit product. Positions run from -5000020 to
                // 70000205, and n = 0 gives -5.
                data.setPosition(n * 1000003LL - 5);
                break;
            case 13:
                data.reCalculate();
                break;
            case 14:
                data.useStart();
                break;
            case 15:
                data.setStart();
                break;
            case 16:
                EXPECT_GE(data.percent(), 0);
                EXPECT_LE(data.percent(), 100);
                break;
            // A prefix of 0 to 3 bytes, so the empty search text occurs too.
            case 17:
                (void)data.searchForWord(text.substr(0, static_cast<std::size_t>(std::max(n, 0)) % 4));
                break;
            // Half the size is a valid substr position even for an empty text, so this cannot
            // throw. The two bytes may begin in the middle of a word.
            case 18:
                (void)data.searchForSentence(text.substr(text.size() / 2, 2));
                break;
            // Up to 350 letters, far longer than any text of this test.
            case 19:
                (void)data.searchForWord(std::string(static_cast<std::size_t>(std::max(n, 0)) * 5, 'a'));
                break;
            case 20:
                data.resetData();
                break;
            default:
                if (const char* w = data.startWords())
                    checkPointer(data, w, data.startLen());
                if (const char* c = data.currentWords())
                    checkPointer(data, c, 0);
                break;
            }
            checkInRange(data);
            // An ASSERT inside a helper leaves only that helper. Without this check the loop would
            // go on after a failure and report it again and again.
            if (testing::Test::HasFatalFailure())
                return;
        }
    }
}

TEST(TextDataRandom, Utf8CursorNeverSplitsACharacter)
{
    std::mt19937 rng(7);
    // Characters of one, two, three and four bytes, so that a random offset often falls inside
    // one.
    static const std::string kPieces[] = {"a", " ", "\r", "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", ".", "\t"};
    std::uniform_int_distribution<int> piece(0, 7);
    std::uniform_int_distribution<int> op(0, 5);
    std::uniform_int_distribution<int> amount(0, 40);
    for (int round = 0; round < 500; ++round) {
        std::string text;
        const int n = amount(rng);
        for (int i = 0; i < n; ++i)
            text += kPieces[piece(rng)];
        TextData data;
        data.initData(text, TextEncoding::Utf8);
        for (int step = 0; step < 40; ++step) {
            const int k = amount(rng);
            switch (op(rng)) {
            case 0:
                data.forwardChars(k % 5);
                break;
            case 1:
                data.backChars(k % 5);
                break;
            case 2:
                data.setCurrent(k);
                break;
            case 3:
                // Reaches 120 at most, while a text of 40 pieces can have up to 160 bytes: the
                // position may lie inside a character, on its first byte or past the end.
                data.setPosition(k * 3);
                break;
            case 4:
                data.setData(k * 3);
                break;
            default:
                data.backWords(1, k % 2 == 0);
                break;
            }
            const TextOffset at = data.current();
            ASSERT_LE(at, static_cast<TextOffset>(text.size()));
            // At the end of the text there is no byte to look at, and the end is always a
            // boundary.
            if (at < static_cast<TextOffset>(text.size())) {
                // UTF-8 continuation bytes have the form 10xxxxxx. In E2 82 AC the masked values
                // are C0, 80 and 80, so only the first byte passes.
                ASSERT_NE(static_cast<unsigned char>(text[static_cast<std::size_t>(at)]) & 0xC0, 0x80)
                    << "cursor " << at << " inside a character of a text of " << text.size() << " bytes";
            }
        }
    }
}

} // namespace
