/*
 * Lets the user pick a name from a menu and then a file to export it to. The presenter judges the
 * choice and returns outcomes; when one asks for a file, perform calls the chooser and feeds the
 * path back, so the presenter can accept it or ask for something else. The chooser is replaceable,
 * with the Qt save dialog as its default.
 */
#include "core/ui/sets/ExportSetPanel.h"

#include "core/lists/LumCat.h"
#include "core/ui/sets/SetPanelSupport.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

#include <utility>

using SetPanelSupport::toQString;

ExportSetPanel::ExportSetPanel(QWidget* parent)
    : QDialog(parent)
    , mChooser(&ExportSetPanel::saveExportFile)
    , mDescriptionText(new QLabel(this))
    , mSetText(new QLabel(this))
    , mSetNameMenu(new QComboBox(this))
    , mOkButton(new QPushButton(tr("OK"), this))
    , mCancelButton(new QPushButton(tr("Cancel"), this))
{
    setObjectName(QStringLiteral("ExportSetPanel"));
    setModal(true);
    SetPanelSupport::setUpSetMenu(mSetNameMenu);
    auto* form = new QFormLayout;
    form->addRow(mSetText, mSetNameMenu);
    SetPanelSupport::frameDialog(this, mDescriptionText, form, mCancelButton, mOkButton);

    // Each change of index can change whether OK is allowed, so the button is refreshed with it.
    connect(mSetNameMenu, &QComboBox::currentIndexChanged, this, [this](int index) {
        mPresenter.chooseSet(index);
        mOkButton->setEnabled(mPresenter.okEnabled());
    });
    connect(mOkButton, &QPushButton::clicked, this, &ExportSetPanel::OKButton);
    connect(mCancelButton, &QPushButton::clicked, this, &ExportSetPanel::CancelButton);
}

void ExportSetPanel::setExportFileChooser(ExportFileChooser chooser)
{
    // Falling back to the save panel keeps mChooser callable: an empty std::function would throw
    // when perform calls it.
    mChooser = chooser ? std::move(chooser) : ExportFileChooser(&ExportSetPanel::saveExportFile);
}

void ExportSetPanel::initializeList(const LumCat& list, const std::string& kind, bool isSet)
{
    mPresenter.initializeList(SetPanelSupport::namesOf(list), kind, isSet);
    SetPanelSupport::showTexts(this, mDescriptionText, mSetText, mPresenter.texts());
    SetPanelSupport::fillMenu(mSetNameMenu, mPresenter.setNames(), mPresenter.chosenIndex());
    // Needed after fillMenu, whose blocked signals keep the index handler from updating the
    // button.
    mOkButton->setEnabled(mPresenter.okEnabled());
    mSetNameMenu->setFocus();
}

// Runs the file dialog and returns the chosen path as UTF-8, or nothing when the user cancels or
// no file is selected. It is static, so it can be stored as a plain chooser without binding a
// panel.
std::optional<std::string> ExportSetPanel::saveExportFile(
    QWidget* parent, const QString& folder, const QString& proposed)
{
    QFileDialog panel(parent, tr("Export"), folder);
    panel.setWindowModality(Qt::WindowModal); // a sheet on the dialog
    panel.setAcceptMode(QFileDialog::AcceptSave);
    // With an extension of "exp", the filter reads "Export files (*.exp)".
    panel.setNameFilter(tr("Export files (*.%1)").arg(QString::fromLatin1(ExportSetPresenter::kExportExtension)));
    // Added when the typed name has no suffix: with "exp", "animals" becomes "animals.exp".
    panel.setDefaultSuffix(QString::fromLatin1(ExportSetPresenter::kExportExtension));
    panel.selectFile(proposed);
    if (panel.exec() != QDialog::Accepted || panel.selectedFiles().isEmpty())
        return std::nullopt;
    return panel.selectedFiles().constFirst().toStdString();
}

void ExportSetPanel::OKButton()
{
    perform(mPresenter.okButton());
}

void ExportSetPanel::CancelButton()
{
    perform(mPresenter.cancelButton());
}

// Takes its own copy of the outcome, which the loop overwrites after each file choice.
void ExportSetPanel::perform(SetPanelOutcome outcome)
{
    // For example, ChooseExportFile followed by Done opens the chooser once and closes the dialog
    // on the second pass. A Message ends the loop and leaves the dialog open.
    for (;;) {
        switch (outcome.kind) {
        case SetPanelOutcome::Kind::Message:
            SetPanelSupport::showMessage(outcome);
            return;
        case SetPanelOutcome::Kind::ChooseExportFile:
            // A cancelled chooser is passed on as an empty optional, so the presenter decides what
            // follows.
            outcome = mPresenter.exportFileChosen(
                mChooser(this, toQString(outcome.folder), toQString(outcome.proposedName)));
            continue;
        case SetPanelOutcome::Kind::Done:
            // done() is used because reject() is overridden and would start another Cancel.
            done(canceled() ? QDialog::Rejected : QDialog::Accepted);
            return;
        default:
            return;
        }
    }
}
