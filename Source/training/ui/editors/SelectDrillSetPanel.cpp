/*
 * Lets the user pick a drill set from a list or make a new one. The presenter holds the sets, the
 * selected row and the result, and the widgets mirror them. Row changes flow to the presenter,
 * which decides in turn whether Edit is enabled. initialize must run before each exec, as it
 * prepares the presenter and then fills the list from it.
 */
#include "training/ui/editors/SelectDrillSetPanel.h"

#include "core/messages/LumAlert.h"
#include "core/ui/sets/CreateSetPanel.h"
#include "core/ui/sets/SetPanelSupport.h"

#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

SelectDrillSetPanel::SelectDrillSetPanel(QWidget* parent, PrefStrings prefs)
    : QDialog(parent)
    , mPresenter(std::move(prefs))
    , mDrillSetTableView(new QListWidget(this))
    , mCreateSetPanel(new CreateSetPanel(this))
    , mNewSetButton(new QPushButton(tr("New Set..."), this))
    , mOkButton(new QPushButton(tr("Edit"), this))
    , mCancelButton(new QPushButton(tr("Cancel"), this))
{
    setObjectName(QStringLiteral("SelectDrillSetPanel"));
    setWindowTitle(tr("Drill Editor"));
    setModal(true);
    mDrillSetTableView->setObjectName(QStringLiteral("mDrillSetTableView"));
    mDrillSetTableView->setSelectionMode(QAbstractItemView::SingleSelection);
    mDrillSetTableView->setMinimumSize(320, 240);
    // Without this, Enter could press New Set as the dialog's default button.
    mNewSetButton->setAutoDefault(false);
    auto* form = new QFormLayout;
    form->addRow(mDrillSetTableView);
    form->addRow(mNewSetButton);
    SetPanelSupport::frameDialog(this, new QLabel(tr("Choose the drill set to edit, or create a new one."), this), form,
        mCancelButton, mOkButton);

    connect(mDrillSetTableView, &QListWidget::currentRowChanged, this, [this](int row) {
        mPresenter.selectRow(row);
        mOkButton->setEnabled(mPresenter.okEnabled());
    });
    connect(mDrillSetTableView, &QListWidget::itemDoubleClicked, this, &SelectDrillSetPanel::doubleAction);
    connect(mNewSetButton, &QPushButton::clicked, this, &SelectDrillSetPanel::CreateNewSetButton);
    connect(mOkButton, &QPushButton::clicked, this, &SelectDrillSetPanel::OKButton);
    connect(mCancelButton, &QPushButton::clicked, this, &SelectDrillSetPanel::CancelButton);
}

void SelectDrillSetPanel::initialize()
{
    mPresenter.initialize();
    refresh();
}

void SelectDrillSetPanel::refresh()
{
    // Clearing and refilling moves the current row; the row handler would pass those interim rows
    // on and overwrite the presenter's selection.
    const QSignalBlocker quiet(mDrillSetTableView);
    mDrillSetTableView->clear();
    for (const std::string& set : mPresenter.sets())
        mDrillSetTableView->addItem(SetPanelSupport::toQString(set));
    if (mPresenter.selectedRow() >= 0) {
        mDrillSetTableView->setCurrentRow(mPresenter.selectedRow());
        mDrillSetTableView->scrollToItem(mDrillSetTableView->item(mPresenter.selectedRow()));
    }
    // Set by hand, as the blocked row handler did not do it.
    mOkButton->setEnabled(mPresenter.okEnabled());
    mDrillSetTableView->setFocus();
}

void SelectDrillSetPanel::OKButton()
{
    // Any outcome but Done leaves the dialog open.
    if (mPresenter.okButton().kind == SetPanelOutcome::Kind::Done)
        done(QDialog::Accepted);
}

void SelectDrillSetPanel::CancelButton()
{
    mPresenter.cancelButton();
    // Uses done because reject is overridden to call this method and would recurse without end.
    done(QDialog::Rejected);
}

void SelectDrillSetPanel::doubleAction()
{
    // A double click does not go through the Edit button, so the condition that enables the button
    // is tested here too.
    if (mPresenter.okEnabled())
        OKButton();
}

void SelectDrillSetPanel::CreateNewSetButton()
{
    mCreateSetPanel->initializeName("Drill");
    // A refused name stays in the field, so the user can mend it.
    mPresenter.createNewSetButton(
        [this] {
            mCreateSetPanel->exec();
            return mCreateSetPanel->setName();
        },
        [](const char* key) { LumAlert::errorMessage(key, 0, 1); });
    mCreateSetPanel->hide();
    // Rebuilds the list and the selection from the presenter, whatever came of the creation.
    refresh();
}
