// The checks of the comprehension test editor as one table: each fault with its key and the
// question, page and field the editor shows, in the order the checks run; the question about
// unequal numbers of choices; and a test that passes.

#include "training/editors/CompTestValidation.h"

#include "core/messages/ErrorKeys.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Field = CompTestValidation::Field;
using Questions = std::vector<CompQuestionRec>;

// A quiz of n questions with three choices each, A correct.
Questions quiz(int n)
{
    // Always 100 records, as the editor holds them, so `n` must not exceed 100. The records past
    // `n` stay empty, and the correct answer stays at its default 0, which is A.
    Questions q(100);
    for (int i = 0; i < n; ++i) {
        auto& rec = q[static_cast<std::size_t>(i)];
        rec.sQuestion = "Question " + std::to_string(i + 1) + "?";
        rec.sAnswer[0] = "one";
        rec.sAnswer[1] = "two";
        rec.sAnswer[2] = "three";
    }
    return q;
}

// One row of the table. `question` and `page` are indices from 0, while `values` holds the words
// put into the message, where questions count from 1: index 2 appears there as "3". Rows whose
// message takes no words leave `values` out.
struct Case {
    const char* name;
    std::string story;
    // Damages a sound quiz of four questions in one place, so that the named fault is the first
    // one the checks meet.
    std::function<void(Questions&)> change;
    const char* key;
    int question;
    int page;
    Field field;
    std::vector<std::string> values = {};
};

TEST(CompTestValidation, EachFaultNamesItsKeyAndThePlaceShown)
{
    const std::string story = "Once upon a time.";
    const Case cases[] = {
        {"no story", "", [](Questions&) {}, ErrorKeys::kStoryFieldEmptyErr, 0, 0, Field::Story},
        {"no first question", story,
            [](Questions& q) {
                // The choices go too, so that the first question is wholly empty and not a blank
                // one with choices left over.
                q[0].sQuestion.clear();
                q[0].sAnswer = {};
            },
            ErrorKeys::kMissing1stQuestionErr, 0, 0, Field::Question},
        {"choices without their question", story, [](Questions& q) { q[4].sAnswer[4] = "lost"; },
            ErrorKeys::kBlankQuestionWithChoiceErr, 4, 0, Field::Question},
        {"a gap before a question", story, [](Questions& q) { q[1] = {}; }, ErrorKeys::kEmptyQuestionErr, 1, 0,
            Field::Question},
        {"a gap of two questions shows the one before the next filled", story,
            [](Questions& q) {
                // Questions 1 and 2 are empty and 3 is filled. The place expected is index 2, the
                // empty one directly before the filled one, and not the start of the gap.
                q[1] = {};
                q[2] = {};
            },
            ErrorKeys::kEmptyQuestionErr, 2, 0, Field::Question},
        {"A and C filled, B empty", story, [](Questions& q) { q[1].sAnswer[1].clear(); }, ErrorKeys::kEmptyChoiceErr, 1,
            0, Field::Choice3},
        {"a gap at C before D", story,
            [](Questions& q) {
                // The expected page belongs to the empty slot, C: 2 / 3 = 0. The field is the cell
                // of the filled slot after it, D: 3 % 3 = 0, so Choice1.
                q[2].sAnswer[2].clear();
                q[2].sAnswer[3] = "four";
            },
            ErrorKeys::kEmptyChoiceErr, 2, 0, Field::Choice1},
        {"a gap at E before F", story,
            [](Questions& q) {
                // D is filled so that the gap is at E alone: slot 4 gives page 4 / 3 = 1, and the
                // filled F gives cell 5 % 3 = 2, so Choice3.
                q[0].sAnswer[3] = "d";
                q[0].sAnswer[5] = "f";
            },
            ErrorKeys::kEmptyChoiceErr, 0, 1, Field::Choice3},
        {"one choice only", story,
            [](Questions& q) {
                // B and C are both cleared; with C left in place this would be a gap in the
                // choices instead.
                q[2].sAnswer[1].clear();
                q[2].sAnswer[2].clear();
            },
            ErrorKeys::kLessThanTwoChoicesErr, 2, 0, Field::Choice1},
        {"the correct mark on an empty choice", story,
            [](Questions& q) {
                // A and B remain, so there are enough choices and no gap, and only the mark is
                // wrong. The row after this one marks slot 7: page 7 / 3 = 2, cell 7 % 3 = 1.
                q[1].nCorrectAnswer = 2;
                q[1].sAnswer[2].clear();
            },
            ErrorKeys::kAnswerNotValidErr, 1, 0, Field::Choice3},
        {"the correct mark on an empty H", story, [](Questions& q) { q[2].nCorrectAnswer = 7; },
            ErrorKeys::kAnswerNotValidErr, 2, 2, Field::Choice2},
        {"a story character Mac Roman lacks", "Snow \u2603 fell.", [](Questions&) {}, ErrorKeys::kStoryNotMacRoman, 0,
            0, Field::Story, {"\u2603"}},
        {"a question character Mac Roman lacks", story, [](Questions& q) { q[2].sQuestion = "Why \u20AC\u0100?"; },
            ErrorKeys::kQuestionNotMacRoman, 2, 0, Field::Question, {"3", "\u0100"}},
        {"a choice character Mac Roman lacks", story, [](Questions& q) { q[1].sAnswer[1] = "\U0001F600"; },
            ErrorKeys::kChoiceNotMacRoman, 1, 0, Field::Choice2, {"B", "2", "\U0001F600"}},
        {"a question too long", story, [](Questions& q) { q[0].sQuestion = std::string(255, 'q'); },
            ErrorKeys::kQuestionTooLong, 0, 0, Field::Question, {"1", "255"}},
        {"a choice too long, counted in characters", story,
            [](Questions& q) {
                // One "c" and 255 accented letters make 256 characters but 511 bytes of UTF-8. The
                // expected value "256" shows which of the two is counted.
                q[3].sAnswer[0] = "c";
                for (int i = 0; i < 255; ++i)
                    q[3].sAnswer[0] += "\u00E9"; // two bytes in UTF-8, one in Mac Roman
            },
            ErrorKeys::kChoiceTooLong, 3, 0, Field::Choice1, {"A", "4", "256"}},
        // What every reader of the files drops: asked for again, it would not come back.
        {"a tab in the story's third line", "One.\nTwo.\nA\tthree.", [](Questions&) {}, ErrorKeys::kStoryHoldsTab, 0, 0,
            Field::Story, {"3"}},
        {"a tab in a question", story, [](Questions& q) { q[1].sQuestion = "Who\tcame?"; },
            ErrorKeys::kQuestionHoldsControlCharacter, 1, 0, Field::Question, {"2"}},
        {"an escape at the end of the last choice", story, [](Questions& q) { q[3].sAnswer[2] = "three\x1b"; },
            ErrorKeys::kChoiceHoldsControlCharacter, 3, 0, Field::Choice3, {"C", "4"}},
        {"a tab in choice E", story,
            [](Questions& q) {
                // D is filled so that E leaves no gap. The question now has five choices beside
                // the others' three, yet the tab is told before the question about unequal
                // numbers.
                q[0].sAnswer[3] = "d";
                q[0].sAnswer[4] = "\te";
            },
            ErrorKeys::kChoiceHoldsControlCharacter, 0, 1, Field::Choice2, {"E", "1"}},
        {"a question beginning with a blank", story, [](Questions& q) { q[3].sQuestion = " Where?"; },
            ErrorKeys::kQuestionStartsBlank, 3, 0, Field::Question, {"4"}},
        {"a choice beginning with a blank", story, [](Questions& q) { q[2].sAnswer[2] = " \u00E9t\u00E9"; },
            ErrorKeys::kChoiceStartsBlank, 2, 0, Field::Choice3, {"C", "3"}},
    };
    for (const auto& c : cases) {
        // Each row starts from a fresh quiz, so the changes do not add up.
        Questions q = quiz(4);
        c.change(q);
        const auto fault = CompTestValidation::check(c.story, q);
        // Must stop the test here, since the lines below dereference the fault.
        ASSERT_TRUE(fault) << c.name;
        EXPECT_EQ(fault->key, c.key) << c.name;
        // These are all refusals: none may be offered to the user as something to save anyway.
        EXPECT_FALSE(fault->question) << c.name;
        EXPECT_EQ(fault->questionIndex, c.question) << c.name;
        EXPECT_EQ(fault->page, c.page) << c.name;
        EXPECT_EQ(fault->field, c.field) << c.name;
        EXPECT_EQ(fault->values, c.values) << c.name;
    }
}

TEST(CompTestValidation, TheFirstFailingCheckInOrderIsTheOneTold)
{
    // The faults are added from the last to the first in the order of the checks, and each new one
    // must take over from the one told before. The snowman is never reached.
    Questions q = quiz(3);
    q[1] = {}; // a gap ...
    q[2].sAnswer[2] = "\u2603"; // ... and a character no file can hold further on
    EXPECT_EQ(CompTestValidation::check("story", q)->key, ErrorKeys::kEmptyQuestionErr);
    q[0].sAnswer[1].clear(); // an earlier question's gap in its choices comes first
    EXPECT_EQ(CompTestValidation::check("story", q)->key, ErrorKeys::kEmptyChoiceErr);
    // Both gaps are still in the quiz, but the story is looked at before any question.
    EXPECT_EQ(CompTestValidation::check("", q)->key, ErrorKeys::kStoryFieldEmptyErr);
}

TEST(CompTestValidation, FourChoicesBesideThreeAsksTheEqualQuestionQuestion)
{
    Questions q = quiz(2);
    q[0].sAnswer[3] = "four";
    const auto fault = CompTestValidation::check("story", q);
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->key, ErrorKeys::kEqualQuestionErr);
    // This flag marks the fault as a question with a Yes, after which the save goes on, and not as
    // a refusal.
    EXPECT_TRUE(fault->question);
}

TEST(CompTestValidation, AQuizPastTheParsersLinesIsRefusedSayingHowManyQuestionsFit)
{
    // A question takes one line and each of its choices another. 24 questions make 96 lines and
    // pass; 25 make 100 and do not.
    const auto fault = CompTestValidation::check("story", quiz(25)); // 25 x 4 = 100 lines
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->key, ErrorKeys::kQuizTooLongErr);
    EXPECT_EQ(fault->values, (std::vector<std::string> {"100", "24"}));
    // Index 24 is the twenty-fifth question, the first one past those that fit.
    EXPECT_EQ(fault->questionIndex, 24);
    EXPECT_FALSE(CompTestValidation::check("story", quiz(24)));
}

TEST(CompTestValidation, AStoryCharacterIsPlacedInTheTextView)
{
    // "\U0001F600" takes two UTF-16 units, so what follows it stands two further on.
    const auto fault = CompTestValidation::check("a\U0001F600b\u2603", quiz(1));
    ASSERT_TRUE(fault);
    // Only the first character that does not fit is told; the snowman after it is left for the
    // next check.
    EXPECT_EQ(fault->values, std::vector<std::string> {"\U0001F600"});
    // The "a" is unit 0 and the emoji fills units 1 and 2, so the end, 3, is one past it.
    EXPECT_EQ(fault->storyStart, 1u);
    EXPECT_EQ(fault->storyEnd, 3u);
}

TEST(CompTestValidation, AStoryTabIsPlacedInTheTextView)
{
    const auto fault = CompTestValidation::check("\u00C9t\U0001F600\n\u00E9\t!", quiz(1));
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->key, ErrorKeys::kStoryNotMacRoman); // a character no file holds is told first
    // The same story with a euro sign, which Mac Roman has, in place of the emoji, so the tab is
    // now the first fault.
    const auto tab = CompTestValidation::check("\u00C9t\u20AC\n\u00E9\t!", quiz(1));
    ASSERT_TRUE(tab);
    EXPECT_EQ(tab->key, ErrorKeys::kStoryHoldsTab);
    EXPECT_EQ(tab->values, std::vector<std::string> {"2"});
    // Counted in UTF-16 units: two letters, the euro sign, the line feed and one letter come
    // first, so the tab is at 5. In UTF-8 bytes it would be at 9.
    EXPECT_EQ(tab->storyStart, 5u);
    EXPECT_EQ(tab->storyEnd, 6u);
}

TEST(CompTestValidation, AWholeTestPasses)
{
    Questions inner = quiz(1);
    inner[0].sQuestion = "Why  here ?"; // blanks within and at the end stay as typed
    inner[0].sAnswer[0] = "one ";
    // Blanks at the start are refused in questions and choices but allowed in the story, and so is
    // a line feed at its end.
    EXPECT_FALSE(CompTestValidation::check("  Indented.\n", inner));
    EXPECT_FALSE(CompTestValidation::check("Once upon a time.\nThe end.", quiz(10)));
    Questions nine = quiz(1);
    // The largest question allowed: nine choices of 254 characters, one below the length refused
    // above, with the mark on the last slot, I. Being the only question, it has no other to differ
    // from in its number of choices.
    for (int slot = 0; slot < 9; ++slot)
        nine[0].sAnswer[static_cast<std::size_t>(slot)] = std::string(254, 'x');
    nine[0].nCorrectAnswer = 8;
    EXPECT_FALSE(CompTestValidation::check("story", nine));
}

} // namespace
