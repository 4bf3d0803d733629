#pragma once

#include "admin/results/ViewUserTestResultsPresenter.h"
#include "training/ui/results/PanelModalRun.h"

#include <QDialog>

class QButtonGroup;
class QListWidget;
class QPushButton;
class QRadioButton;
class TestResultsGraphPanel;
class ViewTestResultsOnlyPanel;
class ViewTestResultsPanel;

/// The viewing chooser: one user's results, the base reading speeds of a class or of every
/// user, or the graphs of a class or of every user. It steps aside while the dialog it hands
/// over to runs. The rules are ViewUserTestResultsPresenter's.
class ViewUserTestResultsPanel final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ViewUserTestResultsPanel)

public:
    /// resultsPanel: the one-user report of the results views, with its graph window.
    ViewUserTestResultsPanel(QWidget* parent, ViewTestResultsPanel* resultsPanel);
    ~ViewUserTestResultsPanel() override;

    void initialize();
    /// Runs the chooser modally until Done; it is then ordered out.
    void runModal();

    void ViewTestResultsButton();
    void DoneButton();

    ViewUserTestResultsPresenter& presenter() { return mPresenter; }
    QListWidget* userListTableView() const { return mUserListTableView; }
    QListWidget* classesListTableView() const { return mClassesListTableView; }
    QRadioButton* viewTypeRadio(int row) const;
    QPushButton* viewButton() const { return mViewButton; }
    QPushButton* doneButton() const { return mDoneButton; }
    ViewTestResultsOnlyPanel* viewTestResultsOnlyPanel() const { return mViewTestResultsOnlyPanel; }
    ViewTestResultsPanel* viewTestResultsPanel() const { return mViewTestResultsPanel; }
    TestResultsGraphPanel* testResultsGraphPanel() const;

protected:
    void reject() override { DoneButton(); }

private:
    ViewUserTestResultsPresenter mPresenter;
    QListWidget* mUserListTableView;
    QListWidget* mClassesListTableView;
    QButtonGroup* mViewTypeRadioButton;
    QRadioButton* mTypeRadios[5];
    QPushButton* mViewButton;
    QPushButton* mDoneButton;
    ViewTestResultsPanel* mViewTestResultsPanel;
    ViewTestResultsOnlyPanel* mViewTestResultsOnlyPanel;
    PanelModalRun mRun;
};
