/*
 * Turns one analysis of a text into the finished label strings and the Fry point that the
 * accessors hand out. Both initialize overloads replace the TextStats object before they call
 * fill, which dereferences it and copies every result once. Later calls to figures or fryPoint
 * therefore compute nothing and stay as they are until the next initialize.
 */
#include "training/readability/ReadabilityStatisticsPresenter.h"

#include <cstdio>

void ReadabilityStatisticsPresenter::initialize(const char* text, std::int32_t size)
{
    m_pTextStats = std::make_unique<TextStats>(text, size);
    fill();
}

void ReadabilityStatisticsPresenter::initialize(const char* text, std::int32_t size, std::optional<WordLists> lists)
{
    m_pTextStats = std::make_unique<TextStats>(text, size, std::move(lists));
    fill();
}

void ReadabilityStatisticsPresenter::fill()
{
    TextStats& stats = *m_pTextStats;
    mFigures.wordCount = std::to_string(stats.getWordCount());
    mFigures.characterCount = std::to_string(stats.getCharacterCount());
    mFigures.sentenceCount = std::to_string(stats.getSentenceCount());
    mFigures.aveCharactersPerWord = oneDecimal(stats.getLettersPerWord());
    mFigures.aveWordsPerSentence = oneDecimal(stats.getWordsPerSentence());
    mFigures.spacheGradeLevel = oneDecimal(stats.spacheGrade());
    // This call also stores the cloze score inside the TextStats object, which its Dale-Chall
    // report prints later.
    mFigures.daleChallGradeLevel = daleChallGradeText(stats.daleChallGradeRange());
    mFigures.fleschReadingEase = oneDecimal(stats.fleschReadingEase());
    mFigures.fleschDifficulty = stats.fleschDifficultyText();
    mFigures.fleschKincaidGradeLevel = oneDecimal(stats.fleschKincaidGrade());
    mFryPoint = stats.fryGraphPoint();
}

std::string daleChallGradeText(readability::GradeRange range)
{
    // Grades 5 and 6 give "5-6", 16 and 16 give "16+", and the empty range of a text without words
    // gives "0".
    if (range.low != range.high)
        return std::to_string(range.low) + "-" + std::to_string(range.high);
    return std::to_string(range.low) + (range.low == 16 ? "+" : "");
}

std::string oneDecimal(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.1f", value);
    return buffer;
}
