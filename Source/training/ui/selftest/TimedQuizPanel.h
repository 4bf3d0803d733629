#pragma once

#include "training/selftest/QuizSheet.h"

#include <QDialog>

#include <string>
#include <vector>

class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QuizChoiceGroup;
class QuizView;

/// The quiz after a test's reading: one group of choices per question, OK to score (every
/// question answered), the speed and the percentage with an arrow at each correct choice, and
/// a second OK to close. Back to Story ends the run and keeps the answers for the next run.
/// From the keyboard: Tab and Shift+Tab go question by question and then to the buttons, the
/// arrow keys pick within a question, Space picks the focused choice, and Return is OK.
class TimedQuizPanel final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TimedQuizPanel)

public:
    explicit TimedQuizPanel(QWidget* parent = nullptr);
    ~TimedQuizPanel() override;

    /// Reads the story's quiz and lays it out; Back to Story is not offered after a
    /// forced-speed test or when the site hides it.
    void initializeSetName(const std::string& setName, const std::string& storyName, bool fromForced);
    /// The speed shown with the results.
    void setCompTime(int wordsPerMinute) { m_compTime = wordsPerMinute; }

    bool done() const { return m_bDone; }
    bool canceled() const { return m_bCanceled; }
    int percent() const { return m_percent; }

    void OKButton();
    void CancelButton();
    void BackToStoryButton();

    // For tests: the questions on show and their choices.
    int questionCount() const { return static_cast<int>(m_radioButtons.size()); }
    QRadioButton* choiceButton(int question, int choice) const;
    QuizView* quizView() const { return mQuizView; }
    QScrollArea* scrollView() const { return mScrollView; }
    QPushButton* okButton() const { return mOKButton; }
    QPushButton* cancelButton() const { return mCancelButton; }
    QPushButton* backToStoryButton() const { return mBackToStoryButton; }
    QLabel* percentText() const { return mComprehensionPercentTxt; }
    QLabel* speedText() const { return mComprehensionTxt; }
    /// The arrows placed at the correct choices after the first OK.
    const std::vector<QLabel*>& arrows() const { return mArrows; }

protected:
    void reject() override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void layOutQuestions();
    void chainTabOrder();
    void showFocusedChoice(int question, QRadioButton* choice);
    void focusFirstUnanswered();
    void fitSheetWidth();
    void cleanup();
    std::vector<int> chosenAnswers() const;

    QLabel* mTitleText;
    QScrollArea* mScrollView;
    QuizView* mQuizView;
    QLabel* mArrowImage;
    QLabel* mCorrectAnswerTxt;
    QFrame* mResultsBox;
    QLabel* mComprehensionTxt;
    QLabel* mComprehensionPercentTxt;
    QPushButton* mOKButton;
    QPushButton* mCancelButton;
    QPushButton* mBackToStoryButton;

    QuizSheet mSheet;
    std::vector<QuizChoiceGroup*> m_radioButtons;
    std::vector<int> m_startLocation;
    /// Where each question's text begins on the sheet, so that the whole question scrolls into view.
    std::vector<int> mQuestionTop;
    std::vector<QWidget*> mAddedViews;
    std::vector<QLabel*> mArrows;
    int m_rowPitch = 19;
    int m_compTime = 0;
    int m_percent = 0;
    bool m_bDone = false;
    bool m_bCanceled = false;
};
