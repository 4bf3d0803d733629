#pragma once

#include "training/readability/FryPoint.h"
#include "training/readability/ReadabilityFormulas.h"
#include "training/readability/TextStats.h"

#include <memory>
#include <optional>
#include <string>

/// The texts of the readability statistics dialog's labels.
struct ReadabilityFigures {
    std::string wordCount;
    std::string characterCount;
    std::string sentenceCount; // ends counted by . ! and ?
    std::string aveCharactersPerWord;
    std::string aveWordsPerSentence;
    std::string spacheGradeLevel;
    std::string daleChallGradeLevel;
    std::string fleschReadingEase;
    std::string fleschDifficulty;
    std::string fleschKincaidGradeLevel;
};

/// The rules of the readability statistics dialog: analyses the editor's text and words its
/// results; keeps the last analysis for the Fry graph.
class ReadabilityStatisticsPresenter final {
public:
    /// Analyses the text with the word lists of the resource folder.
    void initialize(const char* text, std::int32_t size);
    /// The same with word lists already read (nothing: as when the file is missing).
    void initialize(const char* text, std::int32_t size, std::optional<WordLists> lists);

    const ReadabilityFigures& figures() const { return mFigures; }
    /// The Fry averages and point of the last analysis.
    const FryPoint& fryPoint() const { return mFryPoint; }
    const TextStats* textStats() const { return m_pTextStats.get(); }

private:
    void fill();

    std::unique_ptr<TextStats> m_pTextStats;
    ReadabilityFigures mFigures;
    FryPoint mFryPoint;
};

/// "16+" for the top grade alone, "5" for a single grade, "5-6" for a range.
std::string daleChallGradeText(readability::GradeRange range);
/// A value as the dialogs show it, with one decimal: "7.9".
std::string oneDecimal(double value);
