#pragma once

#include "training/readability/ReadabilityStatisticsPresenter.h"

#include <QDialog>

#include <cstdint>
#include <string>

class FryReadabilityGraphPanel;
class QLabel;
class QPushButton;

/// The readability statistics of an editor's text: its counts, averages and scores, with the
/// Fry graph one button away. Prepared with initialize before each run.
class ReadabilityStatisticsPanel final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReadabilityStatisticsPanel)

public:
    explicit ReadabilityStatisticsPanel(QWidget* parent = nullptr);

    /// Analyses the Mac Roman text (which the caller keeps until the dialog is ordered out)
    /// and fills the labels.
    void initialize(const char* text, std::int32_t size);
    /// Analyses the Mac Roman text, runs the dialog modally and orders it out.
    void runFor(const std::string& macRoman);
    void OKButton();
    /// Runs the Fry graph of the last analysis over this dialog.
    void FryGraphButton();

    // For the tests.
    const ReadabilityStatisticsPresenter& presenter() const { return mPresenter; }
    FryReadabilityGraphPanel* fryPanel() const { return mFryReadabilityGraphPanel; }
    QLabel* wordCountText() const { return mWordCountText; }
    QLabel* characterCountText() const { return mCharacterCountText; }
    QLabel* sentenceCountText() const { return mSentenceCountText; }
    QLabel* aveCharactersPerWordText() const { return mAveCharactersPerWordText; }
    QLabel* aveWordsPerSentenceText() const { return mAveWordsPerSentenceText; }
    QLabel* spacheGradeLevelText() const { return mSpacheGradeLevelText; }
    QLabel* daleChallGradeLevelText() const { return mDaleChallGradeLevelText; }
    QLabel* fleschReadingEasyText() const { return mFleschReadingEasyText; }
    QLabel* fleschDifficultyText() const { return mFleschDifficultyText; }
    QLabel* fleschKincaidGradeLevelText() const { return mFleschKincaidGradeLevelText; }
    QPushButton* fryGraphButton() const { return mFryGraphButton; }
    QPushButton* okButton() const { return mOkButton; }

private:
    void showFigures();

    ReadabilityStatisticsPresenter mPresenter;
    FryReadabilityGraphPanel* mFryReadabilityGraphPanel;
    QLabel* mWordCountText;
    QLabel* mCharacterCountText;
    QLabel* mSentenceCountText;
    QLabel* mAveCharactersPerWordText;
    QLabel* mAveWordsPerSentenceText;
    QLabel* mSpacheGradeLevelText;
    QLabel* mDaleChallGradeLevelText;
    QLabel* mFleschReadingEasyText;
    QLabel* mFleschDifficultyText;
    QLabel* mFleschKincaidGradeLevelText;
    QPushButton* mFryGraphButton;
    QPushButton* mOkButton;
};
