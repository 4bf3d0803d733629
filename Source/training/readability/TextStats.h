#pragma once

#include "training/readability/FryPoint.h"
#include "training/readability/ReadabilityFormulas.h"
#include "training/readability/WordListFile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A word of the text with how often it was met.
struct WordCountRec {
    std::string word; // at most kWordListMaxWordLength bytes
    std::int32_t count = 0;
};

/// How hard a Mac Roman text is to read: counts of words, characters, sentences and syllables,
/// which words are familiar by the Spache and Dale-Chall lists, and the readability formulas of
/// those counts. The text is analysed once, when the object is made; the caller keeps the text
/// alive while the object is used. A word marked with a leading "@" (a name the writer
/// explains) is always Spache-familiar and is Dale-Chall-unfamiliar only once per 100 words.
class TextStats final {
public:
    /// Reads the word lists from the resource folder. Without them it alerts "MissingSupport"
    /// and analyses nothing: every count and result is 0.
    TextStats(const char* text, std::int32_t length);
    /// With the word lists already read (nothing: as when the file is missing).
    TextStats(const char* text, std::int32_t length, std::optional<WordLists> lists);

    std::int32_t getWordCount() const { return m_nWords; }
    std::int32_t getCharacterCount() const { return m_nCharacters; }
    std::int32_t getFleschSentenceCount() const { return m_nFleschSentences; }
    std::int32_t getSentenceCount() const { return m_nSentences; }
    std::int32_t getSyllableCount() const { return m_nSyllables; }
    std::int32_t getPolysyllableCount() const { return m_nPolysyllables; }
    std::int32_t getMonosyllableCount() const { return m_nMonosyllables; }
    std::int32_t getSpacheFamiliarCount() const { return m_nSpacheFamiliar; }
    /// Every occurrence of a Dale-Chall-unfamiliar word.
    std::int32_t getDaleChallUnfamiliarCount() const;
    bool wordListsLoaded() const { return mLists.has_value(); }

    double getWordsPerSentence() const;
    double getWordsPerFleschSentence() const;
    double getLettersPerWord() const;

    double fleschReadingEase() const;
    /// The band of the Reading Ease; "N/A" when the text has no words or no sentence ends.
    std::string fleschDifficultyText() const;
    double fleschKincaidGrade() const;
    double spacheGrade() const;
    /// Also keeps the cloze score; both grades 0 (and the score untouched) without words or
    /// sentence ends.
    readability::GradeRange daleChallGradeRange();
    double clozeScore() const { return m_dClozeScore; }
    FryPoint fryGraphPoint() const;
    double powersSumnerKearlGrade() const;
    double smogGrade() const;
    double forcastGrade() const;

    /// The unfamiliar words with their counts and the cloze score, lines ended by CR LF.
    const std::string& daleChallReport();
    /// The distinct Spache-unfamiliar words, lines ended by CR LF.
    const std::string& spacheReport();

    const std::vector<WordCountRec>& markedWords() const { return m_pMarkedWords; }
    const std::vector<std::string>& spacheUnfamiliarWords() const { return m_pSpacheUnfamiliar; }
    const std::vector<WordCountRec>& daleChallUnfamiliarWords() const { return m_pDaleChallUnfamiliar; }

    static bool isDigitChar(unsigned char c);
    static bool isVowelChar(unsigned char c);

private:
    struct MarkedLookup {
        bool marked = false;
        bool firstInSection = false;
    };

    void collectMarkedWords();
    void analyzeText();
    MarkedLookup lookupMarkedWord(std::string& word);
    bool isListedSpacheUnfamiliar(std::string_view word) const;
    void addSpacheUnfamiliar(std::string_view word);
    void addDaleChallUnfamiliar(std::string_view word);
    void removeDaleChallUnfamiliar(std::string_view word);

    std::int32_t m_nWords = 0;
    std::int32_t m_nCharacters = 0;
    std::int32_t m_nLetters = 0;
    std::int32_t m_nFleschSentences = 0;
    std::int32_t m_nSentences = 0;
    std::int32_t m_nSyllables = 0;
    std::int32_t m_nPolysyllables = 0;
    std::int32_t m_nMonosyllables = 0;
    std::int32_t m_nSpacheFamiliar = 0;
    std::int32_t m_nTextLength = 0;
    std::string_view m_pText;
    std::optional<WordLists> mLists; // the Spache and Dale-Chall lists
    std::vector<WordCountRec> m_pMarkedWords;
    std::vector<std::string> m_pSpacheUnfamiliar;
    std::vector<WordCountRec> m_pDaleChallUnfamiliar;
    double m_dClozeScore = 0;
    std::string m_pReport;
};
