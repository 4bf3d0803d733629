#pragma once

#include "platform/text/MacRomanText.h"
#include "training/quiz/CompQuestionRec.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The quiz text of the test editor's questions, both ways. Written: each filled question in
/// order, numbered from 1 ("%d. "), then each of its filled choices under its slot's letter
/// ("   %c. ", the correct one "  *%c. "), every line ended by CR. Read: the questions and
/// choices of a parsed quiz (QuizTool), each line's number or letter and the blanks after it
/// dropped. Texts are UTF-8 on the editor's side and Mac Roman in the quiz.
class QuizText final {
public:
    QuizText() = delete;

    /// The editor holds this many questions.
    static constexpr int kMaxQuestions = 100;

    /// The quiz text of the filled questions, without gaps: an empty question between filled
    /// ones is passed over and the numbers run on. Nothing when no question is filled or a
    /// filled one has no filled choice (such a quiz would not read back as written).
    static std::optional<std::string> write(const std::vector<CompQuestionRec>& questions);
    /// The number of lines write makes: each filled question and its filled choices.
    static int lineCount(const std::vector<CompQuestionRec>& questions);
    /// How many filled questions, from the first, fit in at most maxLines lines.
    static int questionsFitting(const std::vector<CompQuestionRec>& questions, int maxLines);

    /// Why a quiz cannot be opened in the editor without losing part of it.
    enum class Fault {
        None,
        TooManyChoices, // a question has more choice lines than there are slots
        TooLong, // a question or choice text is longer than kMaxTextBytes
    };
    struct ReadResult {
        std::vector<CompQuestionRec> questions; // kMaxQuestions records
        Fault fault = Fault::None;
        int question = -1; // 0-based question at fault
        int choice = -1; // the choice slot at fault; -1 for the question's own text
    };
    /// The records of a Mac Roman quiz text; every question beyond those in the text is empty.
    /// On a fault the records hold nothing and the place is named.
    static ReadResult read(const platform::MacRomanText& quiz);

    /// The text of a quiz line as the parser gives it (beginning with its number or letter):
    /// what follows the line's first blank, less the blanks after that one; empty when there
    /// is nothing after them.
    static platform::MacRomanText sentenceCopy(const platform::MacRomanText& sentence);
};
