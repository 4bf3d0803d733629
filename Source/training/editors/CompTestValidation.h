#pragma once

#include "training/quiz/CompQuestionRec.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

/// The checks a comprehension test passes before it is saved, in their order; the first that
/// fails names its message and the place the editor shows: the question, the page of choices
/// and the field that takes the focus. Every save path runs them, so that no question is lost
/// or saved empty and no story is saved without its quiz.
class CompTestValidation final {
public:
    CompTestValidation() = delete;

    /// A quiz file is read back only up to this many lines (the quiz parser's limit).
    static constexpr int kMaxQuizLines = 99;

    enum class Field { Story, Question, Choice1, Choice2, Choice3 };

    struct Fault {
        std::string key; // "Error" table
        std::vector<std::string> values; // what the text's "%@" become, in order
        bool question = false; // a Yes/No question: Yes lets the save go on
        int questionIndex = 0; // 0-based question shown
        int page = 0; // 0 to 2: choices A-C, D-F, G-I
        Field field = Field::Question;
        /// For a character of the story that cannot be stored: where it stands.
        std::size_t storyStart = 0;
        std::size_t storyEnd = 0;
    };

    /// The first check the story and the questions fail; nothing when the test may be saved.
    static std::optional<Fault> check(const std::string& storyUtf8, const std::vector<CompQuestionRec>& questions);

    /// The field of a choice slot on its page.
    static Field choiceField(int slot) { return static_cast<Field>(static_cast<int>(Field::Choice1) + slot % 3); }
};
