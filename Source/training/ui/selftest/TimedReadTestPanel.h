#pragma once

#include "platform/text/MacRomanText.h"
#include "training/selftest/TimedReadTest.h"

#include <QDialog>

#include <string>

class QEventLoop;
class QLabel;
class QPushButton;
class QTextEdit;
class QTimer;
class TimedQuizPanel;

/// The timed reading of a self-paced test: the story in the site's test font with a running
/// clock, Done to take the quiz, and Back to Quiz after a second look at the story. The
/// quiz and the logging of the result all happen inside runModal.
class TimedReadTestPanel final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TimedReadTestPanel)

public:
    explicit TimedReadTestPanel(QWidget* parent = nullptr);
    ~TimedReadTestPanel() override;

    /// Prepares and shows the panel with the story (bytes as the story file holds them) and
    /// starts the clock.
    void initializeBuf(const platform::MacRomanText& story, const std::string& setName, const std::string& storyName);
    /// Runs the test modally until the quiz is scored or either is cancelled. The panel
    /// hides itself for every look at the quiz without ending the run.
    void runModal();
    /// True when the test ended without a quiz result.
    bool canceled() const { return mTest.canceled(); }

    void DoneButton();
    void CancelButton();
    void BackToQuizButton();

    TimedQuizPanel* quizPanel() const { return mTimedQuizPanel; }
    QTextEdit* textView() const { return mTextView; }
    QLabel* progressLabel() const { return mProgressLabel; }
    QPushButton* doneButton() const { return mDoneButton; }
    QPushButton* cancelButton() const { return mCancelButton; }
    QPushButton* backToQuizButton() const { return mBackToQuizButton; }
    /// The text's line height, the step of the arrow keys.
    int lineHeight() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    void handleTimer();
    void logScorePercent(int percent, int speed);
    void runQuiz();
    void placeOnScreen();
    void snapToWholeLines();
    void endRun();

    QLabel* mTitleText;
    QTextEdit* mTextView;
    QLabel* mProgressLabel;
    QPushButton* mDoneButton;
    QPushButton* mCancelButton;
    QPushButton* mBackToQuizButton;
    TimedQuizPanel* mTimedQuizPanel;
    QTimer* mTimer;
    QEventLoop* mModalLoop = nullptr;
    TimedReadTest mTest;
    std::string m_setName;
    std::string m_storyName;
};
