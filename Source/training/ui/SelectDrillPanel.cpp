/*
 * Dialog for choosing a drill from the general sets, with the option of running it on the
 * clipboard's text. The chooser holds the sets and the set shown; the menu and list mirror it by
 * index and are refilled from it. Call initialize before each showing. Begin stores the choice in
 * the preferences and closes the dialog only when a drill is selected, and m_bDone then separates
 * Begin from Done for the caller.
 */
#include "training/ui/SelectDrillPanel.h"

#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/settings/CurrentPrefs.h"
#include "core/settings/PrefKeys.h"
#include "core/ui/ObjUtilsQt.h"
#include "training/drillrun/DrillChooser.h"
#include "training/drills/DrillSessionSets.h"
#include "training/ui/DrillChooserSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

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
    mDrillTextList->setObjectName("mDrillTextList");
    mDrillTextList->setMinimumSize(320, 220);
    mUseClipboardCheck->setObjectName("mUseClipboardCheck");
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* begin = buttons->addButton(tr("Begin"), QDialogButtonBox::AcceptRole);
    begin->setObjectName("BeginButton");
    begin->setDefault(true);
    QPushButton* done = buttons->addButton(tr("Done"), QDialogButtonBox::RejectRole);
    done->setObjectName("DoneButton");
    auto* form = new QFormLayout;
    form->addRow(tr("Drill Set:"), mDrillSetMenu);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(mDrillTextList);
    layout->addWidget(mUseClipboardCheck);
    layout->addWidget(buttons);
    connect(begin, &QPushButton::clicked, this, &SelectDrillPanel::BeginButton);
    connect(done, &QPushButton::clicked, this, &SelectDrillPanel::DoneButton);
    // A double-click takes the same path as Begin, including its check for a selected drill.
    connect(mDrillTextList, &QListWidget::itemDoubleClicked, this, &SelectDrillPanel::BeginButton);
    connect(mDrillSetMenu, &QComboBox::currentIndexChanged, this, &SelectDrillPanel::DrillSetMenu);
    // The toggled signal also comes from setChecked in code, so the slot must cope with being
    // entered by its own change.
    connect(mUseClipboardCheck, &QCheckBox::toggled, this, &SelectDrillPanel::UseClipboardCheck);
}

void SelectDrillPanel::initialize()
{
    m_bDone = false;
    // Clearing the switch may call UseClipboardCheck with false, which does nothing.
    mUseClipboardCheck->setChecked(false);
    const DrillSessionSets listed;
    std::vector<std::string> names;
    for (int i = 0; i < listed.count(); ++i)
        names.push_back(listed.getStringAtIndex(i));
    const CurrentPrefs& prefs = CurrentPrefs::instance();
    // Only the names that generalSets returns reach the menu. The last set and drill go along so
    // that the chooser can offer them again.
    mChooser->load(DrillChooser::generalSets(names), prefs.stringValue(PrefKeys::kLastDrillSet),
        prefs.stringValue(PrefKeys::kLastDrill));
    // Clearing the menu, adding the first item and setting the index all signal a change; without
    // the flag DrillSetMenu would act on a half-filled menu.
    mFilling = true;
    mDrillSetMenu->clear();
    // Filled from the chooser's own list rather than from names, so that menu indices match the
    // chooser's.
    for (const std::string& s : mChooser->sets())
        mDrillSetMenu->addItem(QString::fromStdString(s));
    mDrillSetMenu->setCurrentIndex(mChooser->setShown());
    mFilling = false;
    // The slot ignored the index change above, so the list is filled here.
    drillui::fillDrillTable(mDrillTextList, *mChooser);
}

void SelectDrillPanel::DrillSetMenu(int index)
{
    // An index equal to the set shown needs no work, and refilling would drop the user's
    // selection.
    if (mFilling || index == mChooser->setShown())
        return;
    if (mChooser->chooseSet(index))
        drillui::fillDrillTable(mDrillTextList, *mChooser);
}

void SelectDrillPanel::UseClipboardCheck(bool on)
{
    // The clipboard is tested when the switch goes on, not again when Begin is pressed.
    if (on && !ObjUtilsQt::validPasteBoardData()) {
        LumAlert::errorMessage(ErrorKeys::kClipboardEmpty, 0, 1);
        // This enters the slot once more with false, which fails the test above and ends there.
        mUseClipboardCheck->setChecked(false);
    }
}

bool SelectDrillPanel::useClipboardText() const
{
    return mUseClipboardCheck->isChecked();
}

const DrillEntry* SelectDrillPanel::getDrillRecAndSetName(std::string& setName) const
{
    // The name is filled in even when no drill is selected and null is returned, so the caller
    // must go by the pointer.
    setName = mChooser->setName();
    return mChooser->drillAt(mDrillTextList->currentRow());
}

void SelectDrillPanel::BeginButton()
{
    const int row = mDrillTextList->currentRow();
    // With no drill at the current row the dialog stays open and the preferences keep their last
    // choice.
    if (!mChooser->drillAt(row))
        return;
    CurrentPrefs& prefs = CurrentPrefs::instance();
    // Both keys are written before the one save, so the stored drill belongs to the stored set.
    prefs.setStringValue(mChooser->setName(), PrefKeys::kLastDrillSet);
    prefs.setStringValue(mChooser->drillName(row), PrefKeys::kLastDrill);
    (void)prefs.savePrefsFile();
    m_bDone = false;
    accept();
}

void SelectDrillPanel::DoneButton()
{
    m_bDone = true;
    QDialog::reject();
}

// Defined where DrillChooser is a complete type, as destroying a std::unique_ptr to it requires.
SelectDrillPanel::~SelectDrillPanel() = default;
