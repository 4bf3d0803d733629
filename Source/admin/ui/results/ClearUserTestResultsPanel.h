#pragma once

#include "admin/results/ClearUserTestResultsPresenter.h"

#include <QDialog>

class ClearTestResultsPanel;
class QButtonGroup;
class QListWidget;
class QPushButton;
class QRadioButton;

/// The clearing chooser: one user's results (in the one-user dialog), those of every member
/// of a class, or those of every user, the administrator included. The rules are
/// ClearUserTestResultsPresenter's.
class ClearUserTestResultsPanel final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ClearUserTestResultsPanel)

public:
    /// clearPanel: the one-user dialog it opens.
    ClearUserTestResultsPanel(QWidget* parent, ClearTestResultsPanel* clearPanel);
    ~ClearUserTestResultsPanel() override;

    void initialize();
    void ClearTestResultsButton();
    void DoneButton();

    ClearUserTestResultsPresenter& presenter() { return mPresenter; }
    QListWidget* userListTableView() const { return mUserListTableView; }
    QListWidget* classesListTableView() const { return mClassesListTableView; }
    QRadioButton* clearTypeRadio(int row) const;
    QPushButton* clearButton() const { return mClearButton; }
    QPushButton* doneButton() const { return mDoneButton; }

private:
    ClearUserTestResultsPresenter mPresenter;
    QListWidget* mUserListTableView;
    QListWidget* mClassesListTableView;
    QButtonGroup* mClearTypeRadioButton;
    QRadioButton* mTypeRadios[3];
    QPushButton* mClearButton;
    QPushButton* mDoneButton;
    ClearTestResultsPanel* mClearTestResultsPanel;
};
