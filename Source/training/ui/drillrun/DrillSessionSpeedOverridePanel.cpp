/*
 * Edits the manual speed and keeps it in the current preferences. initialize() loads the stored
 * values into the fields and must run before each showing. After that, every change of a speed
 * field ends in refresh(), which copies the fields into mRows, asks it for a display and sets
 * visibility and texts accordingly. The preferences are written only in accept(), so Cancel leaves
 * the stored speed as it was.
 */
#include "training/ui/drillrun/DrillSessionSpeedOverridePanel.h"

#include "core/settings/CurrentPrefs.h"
#include "core/users/LumAdmin.h"
#include "training/drillrun/OverridePrefs.h"

#include <QButtonGroup>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

DrillSessionSpeedOverridePanel::DrillSessionSpeedOverridePanel(QWidget* parent)
    : QDialog(parent)
    , mTargetSpeedRadio(new QButtonGroup(this))
    , mSpeedEdit(new QSpinBox(this))
    , mSpeedTypeMenu(new QComboBox(this))
    , mApproximateWPMTxt(new QLabel(this))
    , mRelativeTimeTxt(new QLabel(this))
    , mRelativeTimeEdit(new QDoubleSpinBox(this))
    , mGoalTimeEdit(new QDoubleSpinBox(this))
    , mPercentBetweenEdit(new QSpinBox(this))
    , mForceToCharacterCheck(new QCheckBox(tr("Convert to characters per minute"), this))
    , mIgnoreFineTuneCheck(new QCheckBox(tr("Ignore the fine-tuning delays"), this))
    , mCPMTxt(new QLabel(this))
    , mBaseReadingSpeedTxt(new QLabel(this))
    , mGoalReadingSpeedTxt(new QLabel(this))
{
    setObjectName("DrillSessionSpeedOverridePanel");
    setWindowTitle(tr("Manual Drill Speed"));
    setModal(true);

    auto* speeds = new QFormLayout;
    speeds->addRow(tr("Your Base Reading Speed:"), mBaseReadingSpeedTxt);
    speeds->addRow(tr("Your Goal Speed:"), mGoalReadingSpeedTxt);

    auto* rowsBox = new QGroupBox(tr("Target Speed"), this);
    auto* rowsLayout = new QVBoxLayout(rowsBox);
    const char* titles[] = {"Custom speed", "Relative to your Base Reading Speed", "Relative to your Goal Speed",
        "Percent between your Base Reading Speed and Goal Speed"};
    // The button ids 0 to 3 are the row numbers handed to mRows, so the order of the titles cannot
    // change alone.
    for (int row = 0; row < 4; ++row) {
        auto* radio = new QRadioButton(tr(titles[row]), rowsBox);
        radio->setObjectName(QStringLiteral("mTargetSpeedRadio%1").arg(row));
        mTargetSpeedRadio->addButton(radio, row);
        rowsLayout->addWidget(radio);
    }

    mSpeedEdit->setObjectName("mSpeedEdit");
    mSpeedEdit->setRange(0, 999999);
    mSpeedTypeMenu->setObjectName("mSpeedTypeMenu");
    // The menu index itself is stored as the speed type: 0 for WPM, 1 for CPS, 2 for CPM.
    // Reordering the items would change the meaning of preferences already saved.
    mSpeedTypeMenu->addItems({tr("WPM"), tr("CPS"), tr("CPM")});
    mRelativeTimeEdit->setObjectName("mRelativeTimeEdit");
    mGoalTimeEdit->setObjectName("mGoalTimeEdit");
    for (QDoubleSpinBox* f : {mRelativeTimeEdit, mGoalTimeEdit}) {
        f->setRange(0.0, 100.0);
        f->setDecimals(2);
        f->setSingleStep(0.1);
    }
    mPercentBetweenEdit->setObjectName("mPercentBetweenEdit");
    // Typed values outside 1 to 100 are clamped, and the field shows the clamped value.
    mPercentBetweenEdit->setRange(-999, 999);
    mForceToCharacterCheck->setObjectName("mForceToCharacterCheck");
    mIgnoreFineTuneCheck->setObjectName("mIgnoreFineTuneCheck");
    mCPMTxt->setObjectName("mCPMTxt");
    mApproximateWPMTxt->setObjectName("mApproximateWPMTxt");

    auto* speedBox = new QGroupBox(tr("Speed"), this);
    auto* grid = new QGridLayout(speedBox);
    grid->addWidget(mSpeedEdit, 0, 0);
    grid->addWidget(mSpeedTypeMenu, 0, 1);
    grid->addWidget(mApproximateWPMTxt, 1, 0, 1, 2);
    // The next three fields share one grid cell. They depend on refresh() to hide those that do
    // not belong to the chosen row; otherwise they would lie on top of each other.
    grid->addWidget(mRelativeTimeEdit, 2, 0);
    grid->addWidget(mGoalTimeEdit, 2, 0);
    grid->addWidget(mPercentBetweenEdit, 2, 0);
    grid->addWidget(mRelativeTimeTxt, 2, 1);
    grid->addWidget(mForceToCharacterCheck, 3, 0, 1, 2);
    grid->addWidget(mCPMTxt, 4, 0, 1, 2);
    grid->setColumnStretch(1, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    // accept() is virtual, so although the base class is named here, OK runs this class's
    // accept(), which saves the values.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(speeds);
    layout->addWidget(rowsBox);
    layout->addWidget(speedBox);
    layout->addWidget(mIgnoreFineTuneCheck);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetMinimumSize);

    connect(mTargetSpeedRadio, &QButtonGroup::idClicked, this, &DrillSessionSpeedOverridePanel::updateDisplayWithRow);
    connect(mSpeedEdit, &QSpinBox::valueChanged, this, &DrillSessionSpeedOverridePanel::refresh);
    connect(mSpeedTypeMenu, &QComboBox::currentIndexChanged, this, &DrillSessionSpeedOverridePanel::refresh);
    connect(mRelativeTimeEdit, &QDoubleSpinBox::valueChanged, this, &DrillSessionSpeedOverridePanel::refresh);
    connect(mGoalTimeEdit, &QDoubleSpinBox::valueChanged, this, &DrillSessionSpeedOverridePanel::refresh);
    connect(mForceToCharacterCheck, &QCheckBox::toggled, this, &DrillSessionSpeedOverridePanel::refresh);
    // The field itself is corrected only once editing ends. While the user types 150, refresh()
    // already calculates with 100, but the 150 stays in the field until Return is pressed or the
    // focus leaves.
    connect(mPercentBetweenEdit, &QSpinBox::editingFinished, this, [this] {
        mPercentBetweenEdit->setValue(mRows.setPercent(mPercentBetweenEdit->value()));
        refresh();
    });
    connect(mPercentBetweenEdit, &QSpinBox::valueChanged, this, &DrillSessionSpeedOverridePanel::refresh);
}

void DrillSessionSpeedOverridePanel::initialize(const TextPace& pace)
{
    const OverridePrefs prefs = OverridePrefs::read(CurrentPrefs::instance());
    const LumAdmin& admin = LumAdmin::instance();
    // The user's speeds and the pace go in first, so that the refresh at the end of this method
    // already works with them.
    mRows.setBases(admin.getCurrentBRS(), admin.getGoalSpeed());
    mRows.setPace(pace);
    // Each setter below can emit a change signal, and the refresh it sets off would work on a
    // mixture of old and new fields.
    mFilling = true;
    mRelativeTimeEdit->setValue(prefs.relativeToBase);
    mGoalTimeEdit->setValue(prefs.relativeToGoal);
    mPercentBetweenEdit->setValue(prefs.percentBetween);
    mSpeedEdit->setValue(prefs.customSpeed);
    mForceToCharacterCheck->setChecked(prefs.forceToChar);
    mIgnoreFineTuneCheck->setChecked(prefs.ignoreFineTune);
    // The menu has only the indexes 0 to 2, so a stored type outside them is pulled in: 7 becomes
    // 2 and -1 becomes 0.
    mSpeedTypeMenu->setCurrentIndex(std::clamp(prefs.speedType, 0, 2));
    mFilling = false;
    mBaseReadingSpeedTxt->setText(QString::fromStdString(SpeedRows::baseSpeedText(mRows.brs())));
    mGoalReadingSpeedTxt->setText(QString::fromStdString(SpeedRows::baseSpeedText(mRows.goal())));
    // Has to follow the release of mFilling: the refresh made in this call is the one that brings
    // the loaded fields into mRows and onto the screen.
    updateDisplayWithRow(OverridePrefs::rowOfType(prefs.targetType));
}

void DrillSessionSpeedOverridePanel::updateDisplayWithRow(int row)
{
    mRows.selectRow(row);
    // The row is read back from mRows rather than taken from the argument, so the radio buttons
    // follow the row mRows really holds. setChecked() does not emit idClicked, so this does not
    // call itself again.
    if (QAbstractButton* b = mTargetSpeedRadio->button(mRows.values().row))
        b->setChecked(true);
    refresh();
}

void DrillSessionSpeedOverridePanel::readFields()
{
    // Hidden fields are read as well, so the values of the other rows survive a change of row.
    SpeedRows::Values& v = mRows.values();
    v.explicitSpeed = mSpeedEdit->value();
    v.explicitUnit = mSpeedTypeMenu->currentIndex();
    v.brsFactor = mRelativeTimeEdit->value();
    v.goalFactor = mGoalTimeEdit->value();
    // Only the copy is clamped. Writing the result back to the field here would replace a number
    // while it is still being typed.
    v.percent = std::clamp(mPercentBetweenEdit->value(), SpeedRows::kMinPercent, SpeedRows::kMaxPercent);
    v.forceToChar = mForceToCharacterCheck->isChecked();
}

void DrillSessionSpeedOverridePanel::refresh()
{
    if (mFilling)
        return;
    // Must come before display(), which works from the values in mRows and not from the fields.
    readFields();
    const SpeedRows::Display d = mRows.display();
    mSpeedEdit->setVisible(d.explicitControls);
    mSpeedTypeMenu->setVisible(d.explicitControls);
    mApproximateWPMTxt->setVisible(d.approximateVisible);
    mApproximateWPMTxt->setText(QString::fromStdString(d.approximateText));
    mRelativeTimeEdit->setVisible(d.brsFactorVisible);
    mGoalTimeEdit->setVisible(d.goalFactorVisible);
    mPercentBetweenEdit->setVisible(d.percentVisible);
    mRelativeTimeTxt->setVisible(d.relativeVisible);
    mRelativeTimeTxt->setText(QString::fromStdString(d.relativeText));
    // The conversion check and the result line come and go with the relative text, all three on
    // the same flag.
    mForceToCharacterCheck->setVisible(d.relativeVisible);
    mCPMTxt->setVisible(d.relativeVisible);
    mCPMTxt->setText(QString::fromStdString(d.resultText));
}

void DrillSessionSpeedOverridePanel::accept()
{
    // Settles the percent once more, so that field and stored value agree however the dialog was
    // accepted.
    mPercentBetweenEdit->setValue(mRows.setPercent(mPercentBetweenEdit->value()));
    readFields();
    OverridePrefs prefs;
    // The values of all four rows are saved, not just the selected one, so each row comes up next
    // time as it was left.
    const SpeedRows::Values& v = mRows.values();
    prefs.forceToChar = v.forceToChar;
    prefs.relativeToBase = v.brsFactor;
    prefs.relativeToGoal = v.goalFactor;
    prefs.percentBetween = v.percent;
    // The fine-tuning check plays no part in the displayed speed, so it is not among the mRows
    // values and is read straight from its box.
    prefs.ignoreFineTune = mIgnoreFineTuneCheck->isChecked();
    prefs.customSpeed = v.explicitSpeed;
    prefs.speedType = v.explicitUnit;
    // The preferences hold a target type, not a row number; initialize() converts it back with
    // rowOfType().
    prefs.targetType = OverridePrefs::typeOfRow(v.row);
    prefs.store(CurrentPrefs::instance());
    // Closes the dialog only after storing, so the new values are in the preferences when exec()
    // returns to the caller.
    QDialog::accept();
}
