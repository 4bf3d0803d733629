#pragma once

#include "platform/text/MacRomanText.h"

#include <QDialog>

#include <string>

class QPushButton;
class QTextEdit;

/// Shows the text of a reading-tips activity in the site's font for test texts.
class ReadingTipsPanel final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReadingTipsPanel)

public:
    explicit ReadingTipsPanel(QWidget* parent = nullptr);

    /// The text in Mac Roman; it ends at its first NUL byte, if any.
    void initializeWithBuffer(const platform::MacRomanText& text);
    void DoneButton();

    QTextEdit* textView() const { return mTextView; }
    QPushButton* doneButton() const { return mDoneButton; }

private:
    QTextEdit* mTextView;
    QPushButton* mDoneButton;
};
