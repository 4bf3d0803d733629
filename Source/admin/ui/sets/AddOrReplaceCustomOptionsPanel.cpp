/*
 * Builds the form that picks a custom option set and an option name, and turns each button press
 * into a call on the presenter. The presenter holds the sets, the options and the choice;
 * loadOptions copies them into the widgets after each change of set. OKButton shows the questions
 * and messages the presenter hands back and closes the dialog on Done. Nothing is stored while the
 * dialog is up: the caller reads result() after exec() and then calls storeOption(). initialize
 * must run before each showing, since it fills both menus.
 */
#include "admin/ui/sets/AddOrReplaceCustomOptionsPanel.h"

#include "core/ui/sets/CreateSetPanel.h"
#include "core/ui/sets/SetPanelSupport.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The kind of set handed to the create dialog, the same words SetManagementCommands looks the kind
// up by.
constexpr char kSetKind[] = "Custom Options";
// Mac Roman characters an option name holds.
constexpr int kOptionNameMax = 62;

} // namespace

AddOrReplaceCustomOptionsPanel::AddOrReplaceCustomOptionsPanel(const CustomOptionsFiles& files, QWidget* parent)
    : QDialog(parent)
    , mPresenter(files)
    , mDescriptionText(new QLabel(this))
    , mOptionsSetMenu(new QComboBox(this))
    , mOptionsComboBox(new QComboBox(this))
    , mCreateOptionSet(new QPushButton(tr("New Set..."), this))
    , mCancelButton(new QPushButton(tr("Cancel"), this))
    , mOKButton(new QPushButton(tr("OK"), this))
    , mCreateSetPanel(new CreateSetPanel(this))
{
    setObjectName(QStringLiteral("AddOrReplaceCustomOptionsPanel"));
    setWindowTitle(tr("Add Custom Option"));
    setModal(true);
    mDescriptionText->setText(tr("Your current reading options are stored under the name you type, in the set "
                                 "you choose. Pick an existing name to replace that option."));
    mDescriptionText->setWordWrap(true);
    mOptionsSetMenu->setObjectName(QStringLiteral("mOptionsSetMenu"));
    mOptionsComboBox->setObjectName(QStringLiteral("mOptionsComboBox"));
    mOptionsComboBox->setEditable(true);
    // Enter in an editable combo box would otherwise add the typed text to the list, which must
    // keep the presenter's options and their order.
    mOptionsComboBox->setInsertPolicy(QComboBox::NoInsert);
    mOptionsComboBox->lineEdit()->setMaxLength(kOptionNameMax + 1); // one more: too long is told
    mOptionsComboBox->setMinimumWidth(300);
    mCreateOptionSet->setObjectName(QStringLiteral("mCreateOptionSet"));
    // An auto-default button can be pressed by Enter in a dialog, and Enter after typing a name
    // must not start a new set.
    mCreateOptionSet->setAutoDefault(false);
    mOKButton->setObjectName(QStringLiteral("mOKButton"));
    mCancelButton->setObjectName(QStringLiteral("mCancelButton"));

    auto* form = new QFormLayout;
    auto* setRow = new QHBoxLayout;
    setRow->addWidget(mOptionsSetMenu, 1);
    setRow->addWidget(mCreateOptionSet);
    form->addRow(tr("Set:"), setRow);
    form->addRow(tr("Option name:"), mOptionsComboBox);
    SetPanelSupport::frameDialog(this, mDescriptionText, form, mCancelButton, mOKButton);

    // The activated signal comes from a choice by the user and not from changes made in code, so
    // refilling the menu in loadOptions does not lead back here.
    connect(mOptionsSetMenu, &QComboBox::activated, this, &AddOrReplaceCustomOptionsPanel::OptionsSetMenu);
    connect(mCreateOptionSet, &QPushButton::clicked, this, &AddOrReplaceCustomOptionsPanel::CreateOptionSetButton);
    connect(mOKButton, &QPushButton::clicked, this, &AddOrReplaceCustomOptionsPanel::OKButton);
    connect(mCancelButton, &QPushButton::clicked, this, &AddOrReplaceCustomOptionsPanel::CancelButton);
}

AddOrReplaceCustomOptionsPanel::~AddOrReplaceCustomOptionsPanel() = default;

// The last option is kept as well as passed on, because createOptionSet needs it again when a set
// is made from this dialog.
void AddOrReplaceCustomOptionsPanel::initialize(const std::string& setName, const std::string& lastOption)
{
    mLastOption = lastOption;
    mPresenter.initialize(setName, lastOption);
    loadOptions();
    mOptionsComboBox->setFocus();
}

void AddOrReplaceCustomOptionsPanel::loadOptions()
{
    SetPanelSupport::fillMenu(mOptionsSetMenu, mPresenter.sets(), mPresenter.chosenSet());
    SetPanelSupport::fillMenu(mOptionsComboBox, mPresenter.options(), mPresenter.selectedOption());
    // A negative index means that no option is selected. The field is then emptied, since an
    // editable combo box can go on showing the text of an item.
    if (mPresenter.selectedOption() < 0)
        mOptionsComboBox->setEditText(QString());
    mOptionsComboBox->lineEdit()->selectAll();
}

void AddOrReplaceCustomOptionsPanel::OptionsSetMenu(int index)
{
    mPresenter.OptionsSetMenu(index);
    loadOptions();
}

// An answered question gives a new outcome, which may itself be a message or Done, so the kinds
// are tested one after another on the same variable. Anything but Done leaves the dialog open with
// the name selected for retyping.
void AddOrReplaceCustomOptionsPanel::OKButton()
{
    SetPanelOutcome outcome = mPresenter.OKButton(mOptionsComboBox->currentText().toStdString());
    if (outcome.kind == SetPanelOutcome::Kind::Question)
        outcome = mPresenter.answer(SetPanelSupport::ask(outcome));
    if (outcome.kind == SetPanelOutcome::Kind::Message)
        SetPanelSupport::showMessage(outcome);
    if (outcome.kind == SetPanelOutcome::Kind::Done) {
        accept();
        return;
    }
    mOptionsComboBox->setFocus();
    mOptionsComboBox->lineEdit()->selectAll();
}

// The base class is named because this class's own reject() calls CancelButton; a plain reject()
// here would recurse without end.
void AddOrReplaceCustomOptionsPanel::CancelButton()
{
    mPresenter.CancelButton();
    QDialog::reject();
}

// Escape and the window's close box arrive here, so the presenter hears of them as it does of the
// Cancel button.
void AddOrReplaceCustomOptionsPanel::reject()
{
    CancelButton();
}

// Leaving the create dialog without a name returns at once, so the chosen set and the typed option
// name stay as they were. After a set is made, the fields are refilled from the presenter.
void AddOrReplaceCustomOptionsPanel::CreateOptionSetButton()
{
    mCreateSetPanel->initializeName(kSetKind);
    // The create dialog runs again after a name that is refused here.
    for (;;) {
        mCreateSetPanel->exec();
        mCreateSetPanel->hide();
        if (mCreateSetPanel->canceled() || !mCreateSetPanel->setName())
            return;
        const SetPanelOutcome outcome = mPresenter.createOptionSet(*mCreateSetPanel->setName(), mLastOption);
        if (outcome.kind != SetPanelOutcome::Kind::Message)
            break;
        SetPanelSupport::showMessage(outcome);
    }
    loadOptions();
    mOptionsComboBox->setFocus();
}
