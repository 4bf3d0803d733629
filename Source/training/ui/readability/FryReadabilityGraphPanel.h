#pragma once

#include <QDialog>
#include <QPointF>

class FryGraphView;
class QLabel;
class QPushButton;

/// The Fry readability graph of the last analysed text, with its two averages. Run from the
/// readability statistics dialog.
class FryReadabilityGraphPanel final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FryReadabilityGraphPanel)

public:
    explicit FryReadabilityGraphPanel(QWidget* parent = nullptr);

    /// The averages per 100 words and the point on the picture (y counted down from its top).
    void initializeSyllables(double syllablesPer100Words, double sentencesPer100Words, QPointF point);
    void OKButton();

    // For the tests.
    FryGraphView* graphView() const { return mGraphView; }
    QLabel* syllablesText() const { return mSyllables; }
    QLabel* sentencesText() const { return mSentences; }
    QPushButton* okButton() const { return mOkButton; }

private:
    FryGraphView* mGraphView;
    QLabel* mSentences;
    QLabel* mSyllables;
    QPushButton* mOkButton;
};
