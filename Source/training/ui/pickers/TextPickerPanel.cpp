/*
 * Lets the user pick a set and then one of its items, with a presenter holding the choice and
 * deciding when OK is allowed. A change of set redraws both lists, while a change of row only
 * updates the OK button. Callers prepare the dialog from two preference keys, run it, and then
 * read the result from the presenter.
 */
#include "training/ui/pickers/TextPickerPanel.h"

#include "core/ui/sets/SetPanelSupport.h"
#include "training/ui/pickers/TextPanelSupport.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

// The presenter is built on *mStore, so mStore must stay declared before mPresenter.
TextPickerPanel::TextPickerPanel(std::unique_ptr<TextStore> store, PrefStrings prefs, const QString& title,
    const QString& description, QWidget* parent)
    : QDialog(parent)
    , mStore(std::move(store))
    , mPresenter(*mStore, std::move(prefs))
    , mDescription(new QLabel(description, this))
    , mSetMenu(new QComboBox(this))
    , mItemList(new QListWidget(this))
    , mOKButton(new QPushButton(tr("OK"), this))
    , mCancelButton(new QPushButton(tr("Cancel"), this))
{
    setModal(true);
    setWindowTitle(title);
    mSetMenu->setObjectName(QStringLiteral("mSetMenu"));
    mItemList->setObjectName(QStringLiteral("mItemList"));
    mItemList->setSelectionMode(QAbstractItemView::SingleSelection);
    mItemList->setMinimumSize(320, 220);
    auto* form = new QFormLayout;
    form->addRow(tr("Set:"), mSetMenu);
    form->addRow(mItemList);
    SetPanelSupport::frameDialog(this, mDescription, form, mCancelButton, mOKButton);

    connect(mSetMenu, &QComboBox::currentIndexChanged, this, &TextPickerPanel::setMenuChosen);
    connect(mItemList, &QListWidget::currentRowChanged, this, [this](int row) {
        mPresenter.selectRow(row);
        mOKButton->setEnabled(mPresenter.okEnabled());
    });
    // A double click counts as OK, but only while the button itself could be pressed.
    connect(mItemList, &QListWidget::itemDoubleClicked, this, [this] {
        if (mOKButton->isEnabled())
            OKButton();
    });
    connect(mOKButton, &QPushButton::clicked, this, &TextPickerPanel::OKButton);
    connect(mCancelButton, &QPushButton::clicked, this, &TextPickerPanel::CancelButton);
}

void TextPickerPanel::initializeWithSetPref(const std::string& setKey, const std::string& textKey)
{
    mPresenter.initializeWithSetPref(setKey, textKey);
    refresh();
}

bool TextPickerPanel::runWithSetPref(const std::string& setKey, const std::string& textKey)
{
    initializeWithSetPref(setKey, textKey);
    exec();
    hide();
    // This is the presenter's result, not the code of QDialog, whose result() is hidden by this
    // class.
    return result();
}

void TextPickerPanel::setMenuChosen(int index)
{
    mPresenter.loadItemsByIndex(index);
    refresh();
}

void TextPickerPanel::OKButton()
{
    // With any outcome but Done the dialog stays open and shows nothing.
    if (mPresenter.okButton().kind == SetPanelOutcome::Kind::Done)
        done(QDialog::Accepted);
}

void TextPickerPanel::CancelButton()
{
    // The presenter is told before the dialog closes, because result() reads its state. reject()
    // comes here too, so Escape does the same.
    mPresenter.cancelButton();
    done(QDialog::Rejected);
}

void TextPickerPanel::refresh()
{
    TextPanelSupport::show(mPresenter.choice(), mSetMenu, mItemList);
    // The list's signals are blocked while it is refilled, so the row handler does not run and the
    // button must be set here.
    mOKButton->setEnabled(mPresenter.okEnabled());
}
