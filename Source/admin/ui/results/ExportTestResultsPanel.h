#pragma once

#include "admin/results/ExportResultsPresenter.h"
#include "admin/ui/results/ResultsSavePanel.h"

#include <QDialog>

class ExportFilterOptionsPanel;
class QButtonGroup;
class QPushButton;
class QRadioButton;

/// The single-user edition's results export: the user's own results that pass the export
/// filter, written to a text file with the chosen delimiter. The rules are
/// ExportResultsPresenter's.
class ExportTestResultsPanel final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ExportTestResultsPanel)

public:
    explicit ExportTestResultsPanel(QWidget* parent = nullptr);
    ~ExportTestResultsPanel() override;

    /// Keeps the choices of the last run.
    void initialize();
    void PerformExportButton();
    void FilterOptionsButton();
    void CancelButton();

    void setSaveChooser(ResultsSavePanel::Chooser chooser);

    ExportResultsPresenter& presenter() { return mPresenter; }
    QRadioButton* delimiterRadio(int row) const;
    ExportFilterOptionsPanel* exportFilterOptionsPanel() const { return mExportFilterOptionsPanel; }
    QPushButton* exportButton() const { return mExportButton; }
    QPushButton* filterOptionsButton() const { return mFilterOptionsButton; }
    QPushButton* cancelButton() const { return mCancelButton; }

protected:
    void reject() override { CancelButton(); }

private:
    ExportResultsPresenter mPresenter;
    ResultsSavePanel::Chooser mChooser;
    QButtonGroup* mDelimiterRadioButton;
    QRadioButton* mDelimiterRadios[2];
    ExportFilterOptionsPanel* mExportFilterOptionsPanel;
    QPushButton* mFilterOptionsButton;
    QPushButton* mCancelButton;
    QPushButton* mExportButton;
};
