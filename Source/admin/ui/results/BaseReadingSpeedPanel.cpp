/*
 * Lays out the base-reading-speed dialog and passes clicks and typing to its presenter, which
 * holds the values. Data runs in a circle: a checkbox or field reports to mPresenter, and
 * showFields copies the presenter's fields back to the widgets. initialize() must run before each
 * exec(), as the constructor does not fill the widgets from the presenter. The buttons inform the
 * presenter first; OK and Cancel then close the dialog.
 */
#include "admin/ui/results/BaseReadingSpeedPanel.h"

#include "admin/results/BaseReadingSpeedPresenter.h"

#include "admin/ui/users/AdminPanelSupport.h"
#include "core/settings/GlobalOptions.h"
#include "training/ui/results/FilterPanelSupport.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using Field = BaseReadingSpeedPresenter::Field;
using FilterPanelSupport::numberField;
using FilterPanelSupport::setText;
using Switch = BaseReadingSpeedPresenter::Switch;

} // namespace

// The presenter works on the GlobalOptions singleton, so there is one rule for the whole program,
// not one per user.
BaseReadingSpeedPanel::BaseReadingSpeedPanel(QWidget* parent)
    : QDialog(parent)
    , mPresenter(std::make_unique<BaseReadingSpeedPresenter>(GlobalOptions::instance()))
    , mExcludeRepeatedCanceledTests(new QCheckBox(tr("Exclude repeated and cancelled tests"), this))
    , mExcludeLowSpeeds(new QCheckBox(tr("Exclude speeds below"), this))
    , mExcludeHighSpeeds(new QCheckBox(tr("Exclude speeds above"), this))
    , mRequireScorePercent(new QCheckBox(tr("Require a comprehension score of at least"), this))
    , mLowWordsPerMinute(numberField(this))
    , mHighWordsPerMinute(numberField(this))
    , mRequiredPercent(numberField(this))
    , mSetDefaultsButton(new QPushButton(tr("Set Defaults"), this))
    , mCancelButton(new QPushButton(tr("Cancel"), this))
    , mOKButton(new QPushButton(tr("OK"), this))
{
    setObjectName(QStringLiteral("BaseReadingSpeedPanel"));
    setModal(true);
    setWindowTitle(tr("Base Reading Speed Options"));

    auto* layout = AdminPanelSupport::makeDialogLayout(this);
    layout->addWidget(AdminPanelSupport::makeDescription(
        tr("A user's base reading speed is the speed of the latest self-paced test that passes this rule. "
           "Drills and forced-speed tests derive their speeds from it. The rule applies to every user."),
        this));

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->addWidget(mExcludeRepeatedCanceledTests, 0, 0, 1, 3);
    grid->addWidget(mExcludeLowSpeeds, 1, 0);
    grid->addWidget(mLowWordsPerMinute, 1, 1);
    grid->addWidget(new QLabel(tr("words per minute"), this), 1, 2);
    grid->addWidget(mExcludeHighSpeeds, 2, 0);
    grid->addWidget(mHighWordsPerMinute, 2, 1);
    grid->addWidget(new QLabel(tr("words per minute"), this), 2, 2);
    grid->addWidget(mRequireScorePercent, 3, 0);
    grid->addWidget(mRequiredPercent, 3, 1);
    grid->addWidget(new QLabel(tr("percent"), this), 3, 2);
    // The unit column takes the spare width, which keeps the fields next to their checkboxes.
    grid->setColumnStretch(2, 1);
    layout->addLayout(grid);
    layout->addStretch(1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(mSetDefaultsButton);
    buttons->addStretch(1);
    buttons->addWidget(mCancelButton);
    buttons->addWidget(mOKButton);
    // Return must not set off Set Defaults or Cancel because one of them has the focus; it goes to
    // OK.
    for (QPushButton* button : {mSetDefaultsButton, mCancelButton})
        button->setAutoDefault(false);
    mOKButton->setDefault(true);
    layout->addLayout(buttons);

    connectSwitch(mExcludeRepeatedCanceledTests, static_cast<int>(Switch::ExcludeRepeatedCanceledTests));
    connectSwitch(mExcludeLowSpeeds, static_cast<int>(Switch::ExcludeLowSpeeds));
    connectSwitch(mExcludeHighSpeeds, static_cast<int>(Switch::ExcludeHighSpeeds));
    connectSwitch(mRequireScorePercent, static_cast<int>(Switch::RequireScorePercent));
    connectField(mLowWordsPerMinute, static_cast<int>(Field::LowWordsPerMinute));
    connectField(mHighWordsPerMinute, static_cast<int>(Field::HighWordsPerMinute));
    connectField(mRequiredPercent, static_cast<int>(Field::RequiredPercent));
    connect(mOKButton, &QPushButton::clicked, this, &BaseReadingSpeedPanel::OKButton);
    connect(mCancelButton, &QPushButton::clicked, this, &BaseReadingSpeedPanel::CancelButton);
    connect(mSetDefaultsButton, &QPushButton::clicked, this, &BaseReadingSpeedPanel::SetDefaultsButton);
}

BaseReadingSpeedPanel::~BaseReadingSpeedPanel() = default;

void BaseReadingSpeedPanel::connectSwitch(QCheckBox* box, int which)
{
    // setChecked does not emit clicked, so showFields cannot set this handler off again. Ticking
    // "Exclude speeds below" calls setSwitch(ExcludeLowSpeeds, true), and showFields then gives
    // the low-speed field the enabled state the presenter reports.
    connect(box, &QCheckBox::clicked, this, [this, which](bool on) {
        mPresenter->setSwitch(static_cast<Switch>(which), on);
        showFields();
    });
}

void BaseReadingSpeedPanel::connectField(QLineEdit* field, int which)
{
    // textEdited reports typing but not QLineEdit::setText, so filling a field from code is not
    // taken as input. The text goes over unparsed, and the fields are not rewritten after a
    // keystroke, which leaves the cursor in place.
    connect(field, &QLineEdit::textEdited, this,
        [this, which](const QString& text) { mPresenter->typeText(static_cast<Field>(which), text.toStdString()); });
}

void BaseReadingSpeedPanel::initialize()
{
    mPresenter->initialize();
    showFields();
    // The dialog is reused, so the focus is brought back from wherever the last run left it.
    mOKButton->setFocus();
}

// Copies everything at once, so callers need not know which fields a switch or the defaults
// affected.
void BaseReadingSpeedPanel::showFields()
{
    const BaseReadingSpeedPresenter::Fields& f = mPresenter->fields();
    mExcludeRepeatedCanceledTests->setChecked(f.excludeRepeatedCanceledTests);
    mExcludeLowSpeeds->setChecked(f.excludeLowSpeeds);
    mExcludeHighSpeeds->setChecked(f.excludeHighSpeeds);
    mRequireScorePercent->setChecked(f.requireScorePercent);
    setText(mLowWordsPerMinute, f.lowWordsPerMinute);
    setText(mHighWordsPerMinute, f.highWordsPerMinute);
    setText(mRequiredPercent, f.requiredPercent);
    mLowWordsPerMinute->setEnabled(f.lowWordsPerMinuteEnabled);
    mHighWordsPerMinute->setEnabled(f.highWordsPerMinuteEnabled);
    mRequiredPercent->setEnabled(f.requiredPercentEnabled);
}

void BaseReadingSpeedPanel::OKButton()
{
    // The presenter acts before accept() lets exec() return to the command.
    mPresenter->okButton();
    accept();
}

void BaseReadingSpeedPanel::CancelButton()
{
    mPresenter->cancelButton();
    // Named with its class because the panel's own reject() calls CancelButton; a plain reject()
    // would recurse without end.
    QDialog::reject();
}

void BaseReadingSpeedPanel::SetDefaultsButton()
{
    // The dialog stays open, so the values can be looked over before OK or Cancel.
    mPresenter->setDefaultsButton();
    showFields();
}
