/*
 * Runs the checks in passes and stops at the first fault, so the order of the passes decides which
 * message the user gets. First comes the shape of the test (a story, questions without gaps,
 * enough choices), then the correct answers, then whether the files can hold the text as typed,
 * then the line limit. Later passes lean on earlier ones: the text pass skips blank questions
 * because the first pass has shown that they hold no choices. The comparison of choice counts
 * stands last because it is the one fault the user may accept, and a check placed after it would
 * be passed over on Yes.
 */
#include "training/editors/CompTestValidation.h"

#include "core/messages/ErrorKeys.h"
#include "core/users/NameCheck.h"
#include "training/editors/EditorText.h"
#include "training/quiz/QuizText.h"

#include <algorithm>
#include <string_view>

namespace {

using Fault = CompTestValidation::Fault;
using Field = CompTestValidation::Field;

// Fills in the key and the place; values, the Yes/No mark and the story range keep their defaults
// until the caller sets them.
Fault at(const char* key, int question, int page, Field field)
{
    Fault fault;
    fault.key = key;
    fault.questionIndex = question;
    fault.page = page;
    fault.field = field;
    return fault;
}

// Indices are 0-based here while messages count from 1, so index 0 gives "1".
std::string number(int question)
{
    return std::to_string(question + 1);
}

// The length of a UTF-8 text in the UTF-16 units the text view counts.
std::size_t utf16Length(std::string_view utf8)
{
    std::size_t units = 0;
    // Continuation bytes (10xxxxxx) add nothing. A lead byte of 0xF0 or more starts a four-byte
    // sequence, which is a surrogate pair in UTF-16 and counts two. So C3 A9 adds 1 and F0 9F 98
    // 80 adds 2.
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80)
            units += byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

// A question or choice text that a quiz file cannot hold as typed.
std::optional<Fault> checkText(const std::string& text, int question, int slot)
{
    // A slot of -1 stands for the question itself. Slot 4 gives page 1 and field Choice2, the
    // middle choice of the second page.
    const bool isChoice = slot >= 0;
    const int page = isChoice ? slot / 3 : 0;
    const Field field = isChoice ? CompTestValidation::choiceField(slot) : Field::Question;
    const std::string letter = isChoice ? std::string(1, choiceLetter(slot)) : std::string();
    // The values must follow the order of the "%@" in the message: the letter first for a choice,
    // then the question number, then what is particular to the fault.
    if (const auto foreign = EditorText::firstForeignCharacter(text)) {
        Fault fault
            = at(isChoice ? ErrorKeys::kChoiceNotMacRoman : ErrorKeys::kQuestionNotMacRoman, question, page, field);
        fault.values = isChoice ? std::vector<std::string> {letter, number(question), foreign->character}
                                : std::vector<std::string> {number(question), foreign->character};
        return fault;
    }
    // Every reader of a quiz drops its tabs, the control bytes at its end and the blanks
    // before a question's or choice's text, so one typed would not come back.
    if (!text.empty() && text.front() == ' ') {
        Fault fault
            = at(isChoice ? ErrorKeys::kChoiceStartsBlank : ErrorKeys::kQuestionStartsBlank, question, page, field);
        fault.values = isChoice ? std::vector<std::string> {letter, number(question)}
                                : std::vector<std::string> {number(question)};
        return fault;
    }
    if (holdsControlByte(text)) {
        Fault fault = at(isChoice ? ErrorKeys::kChoiceHoldsControlCharacter : ErrorKeys::kQuestionHoldsControlCharacter,
            question, page, field);
        fault.values = isChoice ? std::vector<std::string> {letter, number(question)}
                                : std::vector<std::string> {number(question)};
        return fault;
    }
    // A count of characters can be held against a limit in bytes because text that passed the
    // first test is Mac Roman, one byte to a character. The message gives the length found.
    const std::size_t length = EditorText::characterCount(text);
    if (length > CompQuestionRec::kMaxTextBytes) {
        Fault fault = at(isChoice ? ErrorKeys::kChoiceTooLong : ErrorKeys::kQuestionTooLong, question, page, field);
        fault.values = isChoice ? std::vector<std::string> {letter, number(question), std::to_string(length)}
                                : std::vector<std::string> {number(question), std::to_string(length)};
        return fault;
    }
    return std::nullopt;
}

} // namespace

std::optional<Fault> CompTestValidation::check(
    const std::string& storyUtf8, const std::vector<CompQuestionRec>& questions)
{
    if (storyUtf8.empty())
        return at(ErrorKeys::kStoryFieldEmptyErr, 0, 0, Field::Story);
    // Question 1 has its own message. As it is filled from here on, a blank question found below
    // has at least index 1, and the q - 1 of the gap fault stays a valid index.
    if (questions.empty() || !questions[0].filled())
        return at(ErrorKeys::kMissing1stQuestionErr, 0, 0, Field::Question);

    const int count = static_cast<int>(questions.size());
    // Blank questions are fine at the end of the quiz but not before a filled one. With questions
    // 1 and 2 filled, 3 blank and 4 filled, the fault arises at q = 3 and points to index 2, the
    // blank question 3.
    bool emptyBefore = false;
    for (int q = 0; q < count; ++q) {
        const CompQuestionRec& rec = questions[static_cast<std::size_t>(q)];
        if (!rec.filled()) {
            // Tested even for blank questions at the end, since their choices would otherwise be
            // dropped without a word.
            if (rec.filledChoices() > 0)
                return at(ErrorKeys::kBlankQuestionWithChoiceErr, q, 0, Field::Question);
            emptyBefore = true;
            continue;
        }
        if (emptyBefore)
            return at(ErrorKeys::kEmptyQuestionErr, q - 1, 0, Field::Question);
        // Remembers the first empty slot; a filled one after it is a gap. With A filled, B empty
        // and C filled, firstEmpty is 1 and the fault arises at slot 2. Empty slots up to the end
        // of the list are no fault.
        int firstEmpty = -1;
        for (int slot = 0; slot < CompQuestionRec::kMaxChoices; ++slot) {
            const bool filled = !rec.sAnswer[static_cast<std::size_t>(slot)].empty();
            if (!filled && firstEmpty < 0)
                firstEmpty = slot;
            else if (filled && firstEmpty >= 0) // the gap's page, the field of the choice after it
                return at(ErrorKeys::kEmptyChoiceErr, q, firstEmpty / 3, choiceField(slot));
        }
        if (rec.filledChoices() < 2)
            return at(ErrorKeys::kLessThanTwoChoicesErr, q, 0, Field::Choice1);
    }

    // A pass of its own, so that a gap in a late question is told before a bad answer in an early
    // one.
    for (int q = 0; q < count; ++q) {
        const CompQuestionRec& rec = questions[static_cast<std::size_t>(q)];
        const int correct = rec.nCorrectAnswer;
        if (rec.filled()
            && (correct < 0 || correct >= CompQuestionRec::kMaxChoices
                || rec.sAnswer[static_cast<std::size_t>(correct)].empty())) {
            // An index outside the choices falls back to slot 0, so that page and field stay
            // valid. An answer of 4 whose text is empty shows page 1, field Choice2.
            const int slot = correct >= 0 && correct < CompQuestionRec::kMaxChoices ? correct : 0;
            return at(ErrorKeys::kAnswerNotValidErr, q, slot / 3, choiceField(slot));
        }
    }

    // What the files cannot hold as typed is refused, never cut or replaced.
    if (const auto foreign = EditorText::firstForeignCharacter(storyUtf8)) {
        Fault fault = at(ErrorKeys::kStoryNotMacRoman, 0, 0, Field::Story);
        fault.values = {foreign->character};
        fault.storyStart = foreign->utf16Start;
        fault.storyEnd = foreign->utf16End;
        return fault;
    }
    // Every reader of a story drops its tabs, so one typed would not come back.
    if (const std::size_t tab = storyUtf8.find('\t'); tab != std::string::npos) {
        Fault fault = at(ErrorKeys::kStoryHoldsTab, 0, 0, Field::Story);
        const std::string_view before = std::string_view(storyUtf8).substr(0, tab);
        // The line of the tab is 1 plus the line feeds before it. In "ab\ncd\tx" one stands before
        // the tab, so the message says 2 and the range selected is 5 to 6.
        fault.values = {std::to_string(1 + std::count(before.begin(), before.end(), '\n'))};
        fault.storyStart = utf16Length(before);
        fault.storyEnd = fault.storyStart + 1;
        return fault;
    }
    for (int q = 0; q < count; ++q) {
        const CompQuestionRec& rec = questions[static_cast<std::size_t>(q)];
        if (!rec.filled())
            continue;
        if (auto fault = checkText(rec.sQuestion, q, -1))
            return fault;
        for (int slot = 0; slot < CompQuestionRec::kMaxChoices; ++slot)
            if (auto fault = checkText(rec.sAnswer[static_cast<std::size_t>(slot)], q, slot))
                return fault;
    }
    const int lines = QuizText::lineCount(questions);
    if (lines > kMaxQuizLines) {
        // The number of questions that fit is also the 0-based index of the first that does not:
        // when 12 fit, index 12 shows question 13.
        const int fitting = QuizText::questionsFitting(questions, kMaxQuizLines);
        Fault fault = at(ErrorKeys::kQuizTooLongErr, fitting, 0, Field::Question);
        fault.values = {std::to_string(lines), std::to_string(fitting)};
        return fault;
    }

    // -1 means that no filled question has been seen yet. Each one is compared with the filled one
    // before it, so counts of 4, 4 and 3 are caught at the third.
    int choices = -1;
    for (const CompQuestionRec& rec : questions) {
        if (!rec.filled())
            continue;
        if (choices >= 0 && rec.filledChoices() != choices) {
            Fault fault = at(ErrorKeys::kEqualQuestionErr, 0, 0, Field::Question);
            fault.question = true;
            return fault;
        }
        choices = rec.filledChoices();
    }
    return std::nullopt;
}
