#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <string>

class ExportResultsPresenter;
class QWidget;

/// The save panel of the results exports, shown as a sheet on the export dialog.
namespace ResultsSavePanel {

/// Asks for the file: the dialog to show it on, the folder to start in (empty: anywhere),
/// the proposed name and whether the name must end in ".txt". Answers the chosen path, or
/// nothing when the user cancelled.
using Chooser = std::function<std::optional<std::string>(
    QWidget* parent, const QString& folder, const QString& proposed, bool requireTxt)>;

/// The real save panel.
std::optional<std::string> choose(QWidget* parent, const QString& folder, const QString& proposed, bool requireTxt);
/// The chooser given, or the real save panel when it is empty.
Chooser chooserOrReal(Chooser chooser);
/// Runs the export button of an export dialog: the presenter's rules, and the chooser on the
/// dialog when they ask for a file. True when the export is done and the dialog may close.
bool runExport(QWidget* dialog, ExportResultsPresenter& presenter, const Chooser& chooser);

} // namespace ResultsSavePanel
