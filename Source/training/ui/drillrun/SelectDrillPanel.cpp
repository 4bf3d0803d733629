/*
 * Runs the modal choice of a drill from a menu of sets and a list of the chosen set's drills.
 * initialize must come before the dialog is run: it loads mChooser and fills both widgets from it,
 * and from then on the current row of the list is the index used to ask mChooser for a drill.
 * Begin stores the choice in the preferences and accepts, while Done rejects. The caller then
 * reads the outcome from done, useClipboardText and getDrillRecAndSetName.
 */
#include "training/ui/drillrun/SelectDrillPanel.h"

#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/settings/CurrentPrefs.h"
#include "core/settings/PrefKeys.h"
#include "core/ui/files/ObjUtilsQt.h"
#include "core/ui/sets/SetPanelSupport.h"
#include "training/drillrun/DrillChooser.h"
#include "training/drills/DrillSessionSets.h"
#include "training/ui/drillrun/DrillChooserSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

SelectDrillPanel::SelectDrillPanel(QWidget* parent)
    : QDialog(parent)
    , mDrillSetMenu(new QComboBox(this))
    , mDrillTextList(new QListWidget(this))
    , mUseClipboardCheck(new QCheckBox(tr("Use the text on the clipboard"), this))
    , mChooser(std::make_unique<DrillChooser>())
{
    setObjectName("SelectDrillPanel");
    setWindowTitle(tr("Drills"));
    setModal(true);
    mDrillSetMenu->setObjectName("mDrillSetMenu");
    drillui::setUpDrillTable(mDrillTextList, "mDrillTextList");
    mUseClipboardCheck->setObjectName("mUseClipboardCheck");
    const drillui::ChooserButtons buttons = drillui::makeChooserButtons(this);
    drillui::layOutSetChooser(this, tr("Drill Set:"), mDrillSetMenu, mDrillTextList, mUseClipboardCheck, buttons.box);
    connect(buttons.begin, &QPushButton::clicked, this, &SelectDrillPanel::BeginButton);
    connect(buttons.done, &QPushButton::clicked, this, &SelectDrillPanel::DoneButton);
    connect(mDrillTextList, &QListWidget::itemDoubleClicked, this, &SelectDrillPanel::BeginButton);
    connect(mDrillSetMenu, &QComboBox::currentIndexChanged, this, &SelectDrillPanel::DrillSetMenu);
    connect(mUseClipboardCheck, &QCheckBox::toggled, this, &SelectDrillPanel::UseClipboardCheck);
}

void SelectDrillPanel::initialize()
{
    m_bDone = false;
    mUseClipboardCheck->setChecked(false);
    const std::vector<std::string> names = SetPanelSupport::namesOf(DrillSessionSets());
    const CurrentPrefs& prefs = CurrentPrefs::instance();
    mChooser->load(DrillChooser::generalSets(names), prefs.stringValue(PrefKeys::kLastDrillSet),
        prefs.stringValue(PrefKeys::kLastDrill));
    // Refilling moves the menu's current index and so emits currentIndexChanged. With setShown at
    // 2, the first addItem already makes index 0 current; without the flag DrillSetMenu would
    // switch the chooser to set 0 before the right index is set.
    mFilling = true;
    mDrillSetMenu->clear();
    for (const std::string& s : mChooser->sets())
        mDrillSetMenu->addItem(QString::fromStdString(s));
    mDrillSetMenu->setCurrentIndex(mChooser->setShown());
    mFilling = false;
    drillui::fillDrillTable(mDrillTextList, *mChooser);
}

void SelectDrillPanel::DrillSetMenu(int index)
{
    // Picking the set already shown leaves the list alone, so the selected drill stays selected.
    if (mFilling || index == mChooser->setShown())
        return;
    if (mChooser->chooseSet(index))
        drillui::fillDrillTable(mDrillTextList, *mChooser);
}

void SelectDrillPanel::UseClipboardCheck(bool on)
{
    // Clearing the box emits toggled again; that nested call arrives with on false and ends here,
    // so the message is shown once.
    if (on && !ObjUtilsQt::validPasteBoardData()) {
        LumAlert::errorMessage(ErrorKeys::kClipboardEmpty, 0, 1);
        mUseClipboardCheck->setChecked(false);
    }
}

bool SelectDrillPanel::useClipboardText() const
{
    return mUseClipboardCheck->isChecked();
}

// The set name is written even when no row is selected, so callers must test the returned pointer,
// not the name.
const DrillEntry* SelectDrillPanel::getDrillRecAndSetName(std::string& setName) const
{
    setName = mChooser->setName();
    return mChooser->drillAt(mDrillTextList->currentRow());
}

void SelectDrillPanel::BeginButton()
{
    const int row = mDrillTextList->currentRow();
    // A drill must be selected even when the clipboard switch is on; otherwise the dialog stays
    // open and no preference changes.
    if (!mChooser->drillAt(row))
        return;
    CurrentPrefs& prefs = CurrentPrefs::instance();
    prefs.setStringValue(mChooser->setName(), PrefKeys::kLastDrillSet);
    prefs.setStringValue(mChooser->drillName(row), PrefKeys::kLastDrill);
    (void)prefs.savePrefsFile();
    m_bDone = false;
    accept();
}

void SelectDrillPanel::DoneButton()
{
    // Escape lands here too, through the overridden reject. The call below names QDialog because a
    // plain reject() would come back to this method without end.
    m_bDone = true;
    QDialog::reject();
}

// Defined here, where DrillChooser is a complete type, as the unique_ptr needs that to delete it.
SelectDrillPanel::~SelectDrillPanel() = default;
