/*
 * Asks for the export file and carries the answer between an export dialog and its presenter.
 * runExport() calls the presenter twice: exportButton() says whether a file is needed, and
 * fileChosen() then takes the path.
 */
#include "admin/ui/results/ResultsSavePanel.h"

#include "admin/results/ExportResultsPresenter.h"

#include <QCoreApplication>
#include <QFileDialog>

namespace ResultsSavePanel {

std::optional<std::string> choose(QWidget* parent, const QString& folder, const QString& proposed, bool requireTxt)
{
    QFileDialog panel(parent, QCoreApplication::translate("ResultsSavePanel", "Export Test Results"), folder);
    panel.setWindowModality(Qt::WindowModal); // a sheet on the dialog
    panel.setAcceptMode(QFileDialog::AcceptSave);
    if (requireTxt) {
        panel.setNameFilter(QCoreApplication::translate("ResultsSavePanel", "Text files (*.txt)"));
        // Qt appends this to a name typed without a suffix: "report" comes back as "report.txt".
        panel.setDefaultSuffix(QStringLiteral("txt"));
    }
    panel.selectFile(proposed);
    // The empty check protects constFirst() below, which needs at least one entry.
    if (panel.exec() != QDialog::Accepted || panel.selectedFiles().isEmpty())
        return std::nullopt;
    return panel.selectedFiles().constFirst().toStdString();
}

Chooser chooserOrReal(Chooser chooser)
{
    return chooser ? std::move(chooser) : Chooser(&choose);
}

bool runExport(QWidget* dialog, ExportResultsPresenter& presenter, const Chooser& chooser)
{
    using Kind = ExportResultsPresenter::Outcome::Kind;
    ExportResultsPresenter::Outcome outcome = presenter.exportButton();
    if (outcome.kind != Kind::ChooseFile)
        return false;
    // A cancelled chooser passes nullopt on, so the presenter decides what a cancel means. The
    // folder and name are read from outcome before the result overwrites it.
    outcome = presenter.fileChosen(chooser(dialog, QString::fromStdString(outcome.folder),
        QString::fromStdString(outcome.proposedName), outcome.requireTxt));
    return outcome.kind == Kind::Close;
}

} // namespace ResultsSavePanel
