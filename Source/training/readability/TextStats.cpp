/*
 * Counts everything in one pass while the object is built, then lets the getters and formulas work
 * from those counts. The marked words are gathered first, because the pass must know them before
 * it judges any word. Each word start updates the word, syllable and familiarity counts, and each
 * byte updates the character, letter and sentence counts. Only the cloze score and the report text
 * change afterwards: daleChallGradeRange stores the score that daleChallReport prints, and both
 * reports share one string.
 */
#include "training/readability/TextStats.h"

#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "training/readability/CompoundWords.h"
#include "training/readability/FamiliarWords.h"
#include "training/readability/Syllables.h"
#include "training/readability/WordScan.h"

#include <algorithm>
#include <cstdio>

namespace {

// The work area of one word; a longer run of word characters is cut to it.
constexpr std::size_t kWordSlotLength = 255;

std::string formatted(const char* format, double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

} // namespace

TextStats::TextStats(const char* text, std::int32_t length)
    : TextStats(text, length, WordListFile::loadWordLists())
{
}

// The length is declared before the text view in the class, so it is already set when the view is
// built from it. A negative length becomes 0.
TextStats::TextStats(const char* text, std::int32_t length, std::optional<WordLists> lists)
    : m_nTextLength(std::max(length, std::int32_t {0}))
    , m_pText(text ? std::string_view(text, static_cast<std::size_t>(m_nTextLength)) : std::string_view())
    , mLists(std::move(lists))
{
    if (!text)
        m_nTextLength = 0;
    if (!mLists) {
        LumAlert::errorMessage(ErrorKeys::kMissingSupport, 0, 2);
        return;
    }
    // This must come before the analysis: a name counts as marked even where it appears without
    // its "@", including places ahead of the first marked one.
    collectMarkedWords();
    analyzeText();
}

// Stores each marked word once, without its "@", cut to the list length and upper-cased, so that
// it equals the form lookupMarkedWord compares. Counts start at 0 because the analysis does the
// counting.
void TextStats::collectMarkedWords()
{
    for (std::size_t i = 0; i < m_pText.size(); ++i) {
        if (!wordStartsAt(m_pText, i) || m_pText[i] != '@')
            continue;
        std::string word(storedWordForm(wordAt(m_pText, i).substr(1)));
        upperCaseInPlace(word);
        const bool known = std::any_of(m_pMarkedWords.begin(), m_pMarkedWords.end(),
            [&word](const WordCountRec& entry) { return entry.word == word; });
        if (!known)
            m_pMarkedWords.push_back({word, 0});
    }
}

// Walks the text byte by byte. A word is handled as a whole at its first byte, and then its bytes
// still pass one at a time through the character and sentence counting below.
void TextStats::analyzeText()
{
    const FamiliarWords familiar(*mLists);
    std::string current, previous, before;
    std::size_t i = m_pText.find_first_not_of(' ');
    for (; i != std::string_view::npos && i < m_pText.size(); ++i) {
        if (wordStartsAt(m_pText, i)) {
            ++m_nWords;
            // Shift the last two words along before reading the new one; the compound check below
            // needs all three.
            before = std::move(previous);
            previous = std::move(current);
            current = std::string(wordAt(m_pText, i).substr(0, kWordSlotLength));
            upperCaseInPlace(current);

            const int syllables = countSyllables(current); // a leading "@" still in front
            m_nSyllables += syllables;
            if (syllables == 1)
                ++m_nMonosyllables;
            // Words of 0 or 2 syllables enter neither of these two counts, though they do add to
            // the syllable total.
            if (syllables > 2)
                ++m_nPolysyllables;

            // This strips the "@" from current, so it has to follow the syllable count and precede
            // the list lookups, which need the bare word. The result is a copy, so the reset below
            // does not change it.
            const MarkedLookup mark = lookupMarkedWord(current);
            // The reset comes after the lookup, so word 100 still belongs to the old section. A
            // marked name at words 3, 100 and 101 is first in its section at 3 and at 101, but not
            // at 100.
            if (m_nWords % 100 == 0)
                for (WordCountRec& entry : m_pMarkedWords)
                    entry.count = 0; // the next word begins a new section of 100

            // A repeat of a word already listed as unfamiliar counts as familiar here. Each word
            // thus either raises this count or adds one list entry, and words minus familiar words
            // equals the number of distinct unfamiliar words.
            if (mark.marked || familiar.isSpacheFamiliar(current)
                || familiar.isHyphenatedFamiliar(current, FamiliarWords::List::Spache)
                || isListedSpacheUnfamiliar(current))
                ++m_nSpacheFamiliar;
            else
                addSpacheUnfamiliar(current);

            // A marked word that is on no list is unfamiliar at its first use in a section and
            // familiar for the rest of it.
            const bool daleChallFamiliar = familiar.isDaleChallFamiliar(current)
                || familiar.isHyphenatedFamiliar(current, FamiliarWords::List::DaleChall)
                || (mark.marked && !mark.firstInSection);
            if (!daleChallFamiliar)
                addDaleChallUnfamiliar(current);

            const int bonus = compoundWordBonus(current, previous, before);
            // The parts of a compound may already have been entered as unfamiliar, the earlier
            // ones in previous rounds, so they are taken out again here. A bonus of 3 reaches back
            // to the third word as well.
            if (bonus > 0) {
                removeDaleChallUnfamiliar(current);
                removeDaleChallUnfamiliar(previous);
                if (bonus == 3)
                    removeDaleChallUnfamiliar(before);
            }
        }

        const auto c = static_cast<unsigned char>(m_pText[i]);
        // Punctuation and quotation marks count as characters, while spaces, line ends, zero bytes
        // and marks do not.
        if (c != '@' && c != ' ' && c != '\0' && c != '\n' && c != '\r')
            ++m_nCharacters;
        // Any byte inside a word counts as a letter, digits and hyphens included. There is no
        // early exit after counting it, because a period inside a word must still reach the
        // sentence checks.
        if (!isWordBreak(m_pText, i)) {
            if (c == '@')
                continue; // a mark, neither letter nor sentence end
            ++m_nLetters;
        }
        if (c == '.' || c == '!' || c == '?' || c == ':' || c == ';')
            ++m_nFleschSentences;
        if (c == '.' || c == '!' || c == '?')
            ++m_nSentences;
        // Every period was counted just above, so the false ends are subtracted here. "U.S." adds
        // 1 at its first period, then adds 1 and takes back 2 at its second, leaving 0.
        const int takenBack = abbreviationPeriods(m_pText, i);
        m_nFleschSentences -= takenBack;
        m_nSentences -= takenBack;
    }
    // Abbreviations chained in odd ways ("U.S.A.M.") can take back more periods than there
    // were; a text never has fewer than no sentences.
    m_nFleschSentences = std::max(m_nFleschSentences, std::int32_t {0});
    m_nSentences = std::max(m_nSentences, std::int32_t {0});
}

// Removes the "@" from the caller's string and counts the use if the word is marked. The first use
// since the last reset is the one that raises the count from 0 to 1.
TextStats::MarkedLookup TextStats::lookupMarkedWord(std::string& word)
{
    if (!word.empty() && word.front() == '@')
        word.erase(0, 1);
    const std::string_view stored = storedWordForm(word);
    for (WordCountRec& entry : m_pMarkedWords) {
        if (entry.word == stored) {
            ++entry.count;
            return {true, entry.count == 1};
        }
    }
    return {};
}

// Compares in the cut form, so two long words that share their first 20 bytes are one entry.
bool TextStats::isListedSpacheUnfamiliar(std::string_view word) const
{
    return std::find(m_pSpacheUnfamiliar.begin(), m_pSpacheUnfamiliar.end(), storedWordForm(word))
        != m_pSpacheUnfamiliar.end();
}

void TextStats::addSpacheUnfamiliar(std::string_view word)
{
    m_pSpacheUnfamiliar.emplace_back(storedWordForm(word));
}

// Keeps one entry per word with its number of uses, in the order in which the words were first
// met.
void TextStats::addDaleChallUnfamiliar(std::string_view word)
{
    const std::string_view stored = storedWordForm(word);
    for (WordCountRec& entry : m_pDaleChallUnfamiliar) {
        if (entry.word == stored) {
            ++entry.count;
            return;
        }
    }
    m_pDaleChallUnfamiliar.push_back({std::string(stored), 1});
}

// Drops the whole entry with all uses counted so far; a later use starts again at 1. A word that
// is not listed changes nothing.
void TextStats::removeDaleChallUnfamiliar(std::string_view word)
{
    const std::string_view stored = storedWordForm(word);
    const auto found = std::find_if(m_pDaleChallUnfamiliar.begin(), m_pDaleChallUnfamiliar.end(),
        [stored](const WordCountRec& entry) { return entry.word == stored; });
    if (found != m_pDaleChallUnfamiliar.end())
        m_pDaleChallUnfamiliar.erase(found);
}

std::int32_t TextStats::getDaleChallUnfamiliarCount() const
{
    std::int32_t occurrences = 0;
    for (const WordCountRec& entry : m_pDaleChallUnfamiliar)
        occurrences += entry.count;
    return occurrences;
}

double TextStats::getWordsPerSentence() const
{
    // The cast keeps the fraction: 7 words in 2 sentences give 3.5, not 3.
    return m_nSentences > 0 ? static_cast<double>(m_nWords) / m_nSentences : 0;
}

double TextStats::getWordsPerFleschSentence() const
{
    return m_nFleschSentences > 0 ? static_cast<double>(m_nWords) / m_nFleschSentences : 0;
}

double TextStats::getLettersPerWord() const
{
    return m_nLetters > 0 && m_nWords > 0 ? static_cast<double>(m_nLetters) / m_nWords : 0;
}

// Uses the sentence count that also takes ":" and ";" as ends, unlike the Spache and Dale-Chall
// grades.
double TextStats::fleschReadingEase() const
{
    return readability::fleschReadingEase(m_nWords, m_nFleschSentences, m_nSyllables);
}

std::string TextStats::fleschDifficultyText() const
{
    // Without words or sentence ends there is no score to band: say so rather than
    // calling such a text very difficult.
    if (m_nWords == 0 || m_nFleschSentences == 0)
        return "N/A";
    return readability::fleschDifficulty(fleschReadingEase());
}

double TextStats::fleschKincaidGrade() const
{
    return readability::fleschKincaidGrade(m_nWords, m_nFleschSentences, m_nSyllables);
}

double TextStats::spacheGrade() const
{
    // The difference is the number of distinct unfamiliar words: one that occurs three times
    // counts once.
    return readability::spacheGrade(m_nWords, m_nSentences, m_nWords - m_nSpacheFamiliar);
}

readability::GradeRange TextStats::daleChallGradeRange()
{
    if (m_nWords == 0 || m_nSentences == 0)
        return {};
    // Kept in the object because daleChallReport prints it without computing it again.
    m_dClozeScore = readability::newDaleChallClozeScore(m_nWords, m_nSentences, getDaleChallUnfamiliarCount());
    return readability::newDaleChallGradeRange(m_dClozeScore);
}

FryPoint TextStats::fryGraphPoint() const
{
    return readability::fryGraphPoint(m_nWords, m_nFleschSentences, m_nSyllables);
}

double TextStats::powersSumnerKearlGrade() const
{
    return readability::powersSumnerKearlGrade(m_nWords, m_nSentences, m_nSyllables);
}

double TextStats::smogGrade() const
{
    return readability::smogGrade(m_nWords, m_nSentences, m_nPolysyllables);
}

double TextStats::forcastGrade() const
{
    return readability::forcastGrade(m_nWords, m_nSentences, m_nMonosyllables);
}

// Call daleChallGradeRange first, or the cloze score printed is still 0. The returned reference is
// to the string that spacheReport also fills, so copy the text before asking for the other report.
const std::string& TextStats::daleChallReport()
{
    const std::int32_t unfamiliar = getDaleChallUnfamiliarCount();
    const double percent = m_nWords > 0 ? static_cast<double>(unfamiliar) * 100 / m_nWords : 0;
    m_pReport = "Number of unfamiliar words: " + std::to_string(unfamiliar) + "\r\n";
    m_pReport += formatted("Percent unfamiliar words: %2.5f", percent) + "%\r\n";
    m_pReport += formatted("Cloze Score: %2.5f", m_dClozeScore) + "\r\n\r\n";
    m_pReport
        += "Note: Unfamiliar words that have been marked with @ are counted only once per 100 word section.\r\n\r\n";
    m_pReport += "UNFAMILIAR WORDS:\r\n\r\n";
    for (const WordCountRec& entry : m_pDaleChallUnfamiliar)
        m_pReport += entry.word + " " + std::to_string(entry.count) + "\r\n";
    return m_pReport;
}

const std::string& TextStats::spacheReport()
{
    const auto unfamiliar = static_cast<std::int32_t>(m_pSpacheUnfamiliar.size());
    const double percent = m_nWords > 0 ? static_cast<double>(unfamiliar) * 100 / m_nWords : 0;
    m_pReport = "Number of unfamiliar words: " + std::to_string(unfamiliar) + "\r\n";
    m_pReport += formatted("Percent unfamiliar words: %2.5f", percent) + "%\r\n\r\n";
    m_pReport += "Note: Unfamiliar words are counted only once.\r\n\r\n";
    m_pReport += "UNFAMILIAR WORDS:\r\n\r\n";
    for (const std::string& word : m_pSpacheUnfamiliar)
        m_pReport += word + "\r\n";
    return m_pReport;
}

bool TextStats::isDigitChar(unsigned char c)
{
    // The leading "::" selects the free function; without it this member would call itself without
    // end.
    return ::isDigitChar(c);
}

bool TextStats::isVowelChar(unsigned char c)
{
    return ::isVowelChar(c);
}
