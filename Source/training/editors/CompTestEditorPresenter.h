#pragma once

#include "training/editors/CompTestEditorView.h"
#include "training/editors/CompTestValidation.h"
#include "training/editors/EditorDocument.h"
#include "training/quiz/CompQuestionRec.h"

#include <optional>
#include <string>
#include <vector>

/// The rules of the comprehension test editor: a story and a quiz of up to 100 questions of
/// nine choices each, shown one question and one page of three choices at a time; New, Open,
/// Save, Save As, Readability and Done with the question before unsaved changes are lost.
/// Every save path checks the test first (CompTestValidation) and nothing is written into a
/// built-in "#" set. Typing in the question and choice fields goes straight into the records.
class CompTestEditorPresenter final {
public:
    static constexpr int kQuestions = 100;
    static constexpr int kPages = 3;

    explicit CompTestEditorPresenter(CompTestEditorView& view);

    /// An empty, unnamed, unchanged test on question 1, choices A-C.
    void initialize();
    /// Shows a story under a set and name (both, or neither).
    void initializeBuf(const std::string& storyUtf8, const std::optional<std::string>& setName,
        const std::optional<std::string>& testName);
    void setSetName(const std::optional<std::string>& setName, const std::optional<std::string>& testName);
    /// "Test Set: %@, Test: %@", or "Test Set: Not Specified, Test: Not Specified".
    std::string titleText() const;

    const CompTestQuestionDisplay& display() const { return mDisplay; }
    const std::vector<CompQuestionRec>& questions() const { return m_aQuestions; }
    int currentQuestion() const { return m_nCurrentQuestion; }
    int currentPage() const { return m_nCurrentSet; }
    const EditorDocument& document() const { return mDocument; }
    bool isTextChanged() const { return mDocument.changed(); }

    // What the user does.
    /// The story was edited.
    void textChanged() { mDocument.textChanged(); }
    void typeQuestion(const std::string& utf8);
    /// A choice field of the page (0 to 2) was edited.
    void typeChoice(int field, const std::string& utf8);
    /// A radio cell of the page (0 to 2): its choice becomes the correct one.
    void answerRadio(int field);
    void NextQuestion();
    void PreviousQuestion();
    void NextChoices();
    void PreviousChoices();

    void NewButton();
    void OpenButton();
    void SaveButton();
    void SaveAsButton();
    void ReadabilityButton();
    void DoneButton();

    /// Runs the checks; a fault is told and its place shown. True when the test may be saved.
    bool validateTheTest();

private:
    /// The save question's Yes: validated, then saved under the names held or those the save
    /// dialog gives; false when nothing was saved.
    bool saveForQuestion();
    /// Writes the quiz and the story under the names and takes them as the editor's; a failed
    /// write is told. True when both were written.
    bool saveTheStoryAndQuiz(const std::string& testName, const std::string& setName);
    /// Reads a test's story and quiz into the editor; false (the editor left empty) when it
    /// cannot be had whole.
    bool openTest(const CompTestChoice& choice);
    void goTo(int question, int page);
    void updateChoice();
    void focus(CompTestValidation::Field field);
    CompQuestionRec& current() { return m_aQuestions[static_cast<std::size_t>(m_nCurrentQuestion)]; }

    CompTestEditorView& mView;
    std::vector<CompQuestionRec> m_aQuestions;
    int m_nCurrentQuestion = 0;
    int m_nCurrentSet = 0;
    EditorDocument mDocument;
    CompTestQuestionDisplay mDisplay;
};
