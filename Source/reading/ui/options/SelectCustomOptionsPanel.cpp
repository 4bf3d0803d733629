/*
 * Runs a modal dialog that lists custom option sets in a combo box and the options of the chosen
 * set in a list, while the presenter holds the choice and decides whether OK is allowed. Call
 * initialize before each run, because the constructor fills neither widget. Choosing a set goes
 * through OptionsSetMenu to the presenter and back through showOptions, and a row change goes to
 * the presenter's selectRow. Accepting depends on the presenter's ok, and a refusal leaves the
 * dialog open.
 */
#include "reading/ui/options/SelectCustomOptionsPanel.h"

#include "core/optionsets/CustomOptionsFiles.h"
#include "core/settings/CurrentPrefs.h"
#include "reading/options/SelectCustomOptionsPresenter.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

SelectCustomOptionsPanel::SelectCustomOptionsPanel(PresetOptionsMenu& menu, QWidget* parent)
    : SelectCustomOptionsPanel(CustomOptionsFiles::instance(), menu, parent)
{
}

// The presenter reaches the preferences only through the two functions passed here, and each call
// looks up CurrentPrefs::instance() afresh. The writing function takes the value first and the key
// second.
SelectCustomOptionsPanel::SelectCustomOptionsPanel(
    const CustomOptionsFiles& files, PresetOptionsMenu& menu, QWidget* parent)
    : QDialog(parent)
    , mPresenter(std::make_unique<SelectCustomOptionsPresenter>(
          files, menu, [](const std::string& key) { return CurrentPrefs::instance().stringValue(key); },
          [](const std::string& value, const std::string& key) {
              CurrentPrefs::instance().setStringValue(value, key);
          }))
    , mOptionsSetMenu(new QComboBox(this))
    , mOptionsView(new QListWidget(this))
    , mCancelButton(new QPushButton(tr("Cancel"), this))
    , mOkButton(new QPushButton(tr("OK"), this))
{
    setObjectName(QStringLiteral("SelectCustomOptionsPanel"));
    setWindowTitle(tr("Custom Options"));
    setModal(true);
    mOptionsSetMenu->setObjectName(QStringLiteral("mOptionsSetMenu"));
    mOptionsSetMenu->setMinimumWidth(300);
    mOptionsSetMenu->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    mOptionsView->setObjectName(QStringLiteral("mOptionsView"));
    mOptionsView->setSelectionMode(QAbstractItemView::SingleSelection);
    mOptionsView->setMinimumHeight(220);
    mOkButton->setDefault(true);

    auto* setRow = new QHBoxLayout;
    setRow->addWidget(new QLabel(tr("Custom option set:"), this));
    setRow->addWidget(mOptionsSetMenu, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(mCancelButton);
    buttons->addWidget(mOkButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(setRow);
    layout->addWidget(new QLabel(tr("Options of the set:"), this));
    layout->addWidget(mOptionsView, 1);
    layout->addSpacing(8);
    layout->addLayout(buttons);

    connect(mOptionsSetMenu, &QComboBox::activated, this, &SelectCustomOptionsPanel::OptionsSetMenu);
    // An empty selection is passed on as row -1, so the presenter also learns that nothing is
    // chosen and OK is set to match.
    connect(mOptionsView, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> items = mOptionsView->selectedItems();
        mPresenter->selectRow(items.isEmpty() ? -1 : mOptionsView->row(items.front()));
        mOkButton->setEnabled(mPresenter->okEnabled());
    });
    connect(mOptionsView, &QListWidget::itemDoubleClicked, this, &SelectCustomOptionsPanel::OKButton);
    connect(mCancelButton, &QPushButton::clicked, this, &SelectCustomOptionsPanel::CancelButton);
    connect(mOkButton, &QPushButton::clicked, this, &SelectCustomOptionsPanel::OKButton);
}

SelectCustomOptionsPanel::~SelectCustomOptionsPanel() = default;

void SelectCustomOptionsPanel::initialize()
{
    mPresenter->initialize();
    const QSignalBlocker blocker(mOptionsSetMenu);
    mOptionsSetMenu->clear();
    for (const std::string& name : mPresenter->setNames())
        mOptionsSetMenu->addItem(QString::fromStdString(name));
    mOptionsSetMenu->setCurrentIndex(mPresenter->setIndex());
    showOptions();
    mOptionsView->setFocus();
}

void SelectCustomOptionsPanel::OptionsSetMenu(int index)
{
    mPresenter->loadOptionsByIndex(index);
    showOptions();
}

void SelectCustomOptionsPanel::showOptions()
{
    {
        // Clearing the list would otherwise report an empty selection, and the handler would send
        // row -1 to the presenter before selectedRow is read below.
        const QSignalBlocker blocker(mOptionsView);
        mOptionsView->clear();
        for (int row = 0; row < mPresenter->optionCount(); ++row)
            mOptionsView->addItem(QString::fromStdString(mPresenter->optionName(row)));
        const int selected = mPresenter->selectedRow();
        if (selected >= 0) {
            mOptionsView->setCurrentRow(selected);
            mOptionsView->scrollToItem(mOptionsView->item(selected));
        }
    }
    // The selection handler, which normally updates OK, was silenced during the refill, so the
    // button is set here. This also covers a set without options.
    mOkButton->setEnabled(mPresenter->okEnabled());
}

void SelectCustomOptionsPanel::OKButton()
{
    // A double click arrives here without passing through the OK button, so the presenter's answer
    // decides, not the button's enabled state.
    if (!mPresenter->ok())
        return;
    accept();
}

void SelectCustomOptionsPanel::CancelButton()
{
    mPresenter->cancel();
    reject();
}
