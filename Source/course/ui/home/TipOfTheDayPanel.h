#pragma once

#include "course/home/TipOfTheDayPresenter.h"

#include <QDialog>

class QCheckBox;
class QPushButton;
class QTextEdit;

/// The tip of the day, with Next and Previous; OK remembers where the user stopped. The
/// rules are TipOfTheDayPresenter's.
class TipOfTheDayPanel final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TipOfTheDayPanel)

public:
    explicit TipOfTheDayPanel(QWidget* parent = nullptr);

    /// Shows the stored tip and centres the panel on the frame (an empty frame: the screen).
    void initialize(const QRect& frame);
    void NextButton();
    void PreviousButton();
    void OKButton();

    int currentTip() const { return mPresenter.currentTip(); }
    QTextEdit* textView() const { return mTextView; }
    QCheckBox* showTipCheck() const { return mShowTipRadio; }
    QPushButton* nextButton() const { return mNextButton; }
    QPushButton* previousButton() const { return mPreviousButton; }
    QPushButton* okButton() const { return mOKButton; }

private:
    void showTip();

    TipOfTheDayPresenter mPresenter;
    QTextEdit* mTextView;
    QCheckBox* mShowTipRadio;
    QPushButton* mPreviousButton;
    QPushButton* mNextButton;
    QPushButton* mOKButton;
};
