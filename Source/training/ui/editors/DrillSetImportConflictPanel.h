#pragma once

#include <QDialog>

#include <string>

class QPlainTextEdit;
class QPushButton;

/// Shows, during a drill set import, which option sets and drill text sets of the file exist
/// already and would be replaced: Done goes on with the import, Cancel stops it. Built once
/// and prepared before each run.
class DrillSetImportConflictPanel final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DrillSetImportConflictPanel)

public:
    explicit DrillSetImportConflictPanel(QWidget* parent = nullptr);

    /// Shows the report (UTF-8) and clears the cancelled mark.
    void initializeBuf(const std::string& report);
    bool canceled() const { return m_bCancel; }

    void DoneButton();
    void CancelButton();
    /// Escape and the close box act as Cancel: nothing is replaced unless the user says so.
    void reject() override { CancelButton(); }

    // For the tests.
    QPlainTextEdit* textView() const { return mTextView; }
    QPushButton* doneButton() const { return mDoneButton; }
    QPushButton* cancelButton() const { return mCancelButton; }

private:
    QPlainTextEdit* mTextView;
    QPushButton* mDoneButton;
    QPushButton* mCancelButton;
    bool m_bCancel = false;
};
