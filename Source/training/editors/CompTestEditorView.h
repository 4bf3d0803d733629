#pragma once

#include "platform/text/MacRomanText.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

/// What the comprehension test editor shows of the current question: its number, the three
/// choices of the page with their radio titles, which cell is selected and carries the arrow
/// of the correct answer, and the correct answer's text.
struct CompTestQuestionDisplay {
    std::string numberText; // "%d."
    std::string questionText;
    std::array<std::string, 3> radioTitles; // "%c."
    std::array<std::string, 3> choiceTexts;
    std::array<bool, 3> arrows = {};
    int selectedRadio = -1; // -1: the correct choice is on another page
    std::string correctAnswerText; // "= correct answer (%c.)"

    bool operator==(const CompTestQuestionDisplay&) const = default;
};

/// A test chosen in the open dialog: its set and the path of its story file.
struct CompTestChoice {
    std::string setName;
    std::string storyPath;
};

/// A set and test name given in the save dialog.
struct CompTestName {
    std::string setName;
    std::string testName;
};

/// What the comprehension test editor's rules ask of its window: the story, the question
/// fields, the focus, its three companion dialogs and the end of its modal run. Showing text
/// is no edit: it leaves the changed mark alone.
class CompTestEditorView {
public:
    enum class Field { Story, Question, Choice1, Choice2, Choice3 };

    virtual ~CompTestEditorView() = default;

    /// The story as the user sees it, UTF-8, lines ended by LF.
    virtual std::string storyText() const = 0;
    virtual void showStory(const std::string& utf8) = 0;
    virtual void showTitle(const std::string& title) = 0;
    virtual void showQuestion(const CompTestQuestionDisplay& display) = 0;
    virtual void focusField(Field field) = 0;
    /// Selects characters of the story (UTF-16 positions), start up to, not including, end.
    virtual void selectStoryCharacters(std::size_t start, std::size_t end) = 0;
    /// Runs the open dialog: the chosen test, or nothing.
    virtual std::optional<CompTestChoice> runLoadDialog() = 0;
    /// Runs the save dialog with a set and name preselected (or none): the chosen ones, or
    /// nothing when cancelled.
    virtual std::optional<CompTestName> runSaveDialog(
        const std::optional<std::string>& setName, const std::optional<std::string>& testName)
        = 0;
    /// Runs the readability statistics of the Mac Roman text.
    virtual void runReadability(const platform::MacRomanText& macRoman) = 0;
    virtual void endEditing() = 0;
};
