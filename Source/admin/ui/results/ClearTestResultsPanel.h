/*
 * Declares the dialog that lists one user's results and removes them whole or by selection.
 * ClearUserTestResultsPanel names the user through initializeWithUser() and then runs the dialog
 * with exec().
 */
#pragma once

#include "admin/results/ClearTestResultsPresenter.h"

#include <QDialog>

#include <string>

class QLabel;
class QListWidget;
class QPushButton;

/// One user's test results, a row each, with Remove All and Remove Selected. The rules are
/// ClearTestResultsPresenter's.
class ClearTestResultsPanel final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ClearTestResultsPanel)

public:
    explicit ClearTestResultsPanel(QWidget* parent = nullptr);
    ~ClearTestResultsPanel() override;

    void initializeWithUser(const std::string& userName);
    void refresh();

    void RemoveAllButton();
    void RemoveSelectedTestButton();
    void DoneButton();

    ClearTestResultsPresenter& presenter() { return mPresenter; }
    QLabel* titleText() const { return mTitleTxt; }
    QListWidget* textView() const { return mTextView; }
    QPushButton* removeAllButton() const { return mRemoveAllButton; }
    QPushButton* removeItemButton() const { return mRemoveItemButton; }
    QPushButton* doneButton() const { return mDoneButton; }

protected:
    // Escape and the window's close box reach a QDialog through reject(), so they leave by the
    // same way as Done. DoneButton() must not call the virtual reject() back, or the two would
    // recurse.
    void reject() override { DoneButton(); }

private:
    ClearTestResultsPresenter mPresenter;
    QLabel* mTitleTxt;
    QListWidget* mTextView;
    QPushButton* mRemoveAllButton;
    QPushButton* mRemoveItemButton;
    QPushButton* mDoneButton;
};
