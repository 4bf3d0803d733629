#pragma once

#include "admin/results/ExportResultsPresenter.h"
#include "admin/ui/results/ResultsSavePanel.h"

#include <QDialog>

class ExportFilterOptionsPanel;
class QButtonGroup;
class QListWidget;
class QPushButton;
class QRadioButton;

/// The administrator's results export: the selected user, the members of the selected class
/// or every user but the administrator, written to a text file with the chosen delimiter
/// under the export filter. The rules are ExportResultsPresenter's.
class ExportUserTestResultsPanel final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ExportUserTestResultsPanel)

public:
    explicit ExportUserTestResultsPanel(QWidget* parent = nullptr);
    ~ExportUserTestResultsPanel() override;

    void initialize();
    void ExportTestResultsButton();
    void FilterOptionsButton();
    void DoneButton();

    /// Replaces the save panel (tests answer it from a script); an empty chooser restores it.
    void setSaveChooser(ResultsSavePanel::Chooser chooser);

    ExportResultsPresenter& presenter() { return mPresenter; }
    QListWidget* userListTableView() const { return mUserListTableView; }
    QListWidget* classesListTableView() const { return mClassesListTableView; }
    QRadioButton* exportTypeRadio(int row) const;
    QRadioButton* delimiterRadio(int row) const;
    ExportFilterOptionsPanel* exportFilterOptionsPanel() const { return mExportFilterOptionsPanel; }
    QPushButton* exportButton() const { return mExportButton; }
    QPushButton* filterOptionsButton() const { return mFilterOptionsButton; }
    QPushButton* doneButton() const { return mDoneButton; }

private:
    void showDelimiter();

    ExportResultsPresenter mPresenter;
    ResultsSavePanel::Chooser mChooser;
    QListWidget* mUserListTableView;
    QListWidget* mClassesListTableView;
    QButtonGroup* mExportTypeRadioButton;
    QRadioButton* mTypeRadios[3];
    QButtonGroup* mDelimiterRadioButton;
    QRadioButton* mDelimiterRadios[2];
    ExportFilterOptionsPanel* mExportFilterOptionsPanel;
    QPushButton* mFilterOptionsButton;
    QPushButton* mDoneButton;
    QPushButton* mExportButton;
};
