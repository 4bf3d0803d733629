/*
 * Lets the user pick a drill set and a drill of one program, and remembers the choice.
 * initialize() has to run before each showing: it rebuilds the set menu, loads the chooser with
 * the remembered names and fills the table from it. From then on the chooser holds the sets and
 * drills, and the menu and table address it by position. Begin writes the choice to the
 * preferences; the caller then reads continued(), setName(), selectedDrill() and useClipboard().
 */
#include "training/ui/drillrun/DrillProgramPanel.h"

#include "core/messages/DisplayKeys.h"
#include "core/settings/CurrentPrefs.h"
#include "core/ui/sets/SetPanelSupport.h"
#include "platform/text/StringTables.h"
#include "training/drillrun/DrillChooser.h"
#include "training/drills/DrillSessionSets.h"
#include "training/ui/drillrun/DrillChooserSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

namespace {

// Indexed by the same number as mProgram.sets, so the order here has to match the order of the
// program's sets.
constexpr const char* kTitleKeys[3]
    = {DisplayKeys::kDoubleTraining, DisplayKeys::kTripleTraining, DisplayKeys::kGoalTraining};

} // namespace

// The program is kept by reference, so it must outlive the panel.
DrillProgramPanel::DrillProgramPanel(const DrillProgram& program, QWidget* parent)
    : QDialog(parent)
    , mProgram(program)
    , mdrillsTableView(new QListWidget(this))
    , mDrillSetMenu(new QComboBox(this))
    , mUseClipboardTextCheck(new QCheckBox(tr("Use the text on the clipboard"), this))
    , mChooser(std::make_unique<DrillChooser>())
{
    setObjectName(QStringLiteral("DrillProgramPanel%1").arg(program.taskCode));
    setWindowTitle(tr(program.title));
    setModal(true);
    drillui::setUpDrillTable(mdrillsTableView, "mdrillsTableView");
    mDrillSetMenu->setObjectName("mDrillSetMenu");
    mUseClipboardTextCheck->setObjectName("mUseClipboardTextCheck");
    const drillui::ChooserButtons buttons = drillui::makeChooserButtons(this);
    drillui::layOutSetChooser(
        this, tr("Training:"), mDrillSetMenu, mdrillsTableView, mUseClipboardTextCheck, buttons.box);
    connect(buttons.begin, &QPushButton::clicked, this, &DrillProgramPanel::BeginButton);
    connect(buttons.done, &QPushButton::clicked, this, &DrillProgramPanel::DoneButton);
    // A double-click acts as Begin, as in the other drill choosers.
    connect(mdrillsTableView, &QListWidget::itemDoubleClicked, this, &DrillProgramPanel::BeginButton);
    connect(mDrillSetMenu, &QComboBox::currentIndexChanged, this, &DrillProgramPanel::DrillSetMenu);
}

void DrillProgramPanel::initialize()
{
    mUseClipboardTextCheck->setChecked(false);
    mContinue = false;
    const std::vector<std::string> names = SetPanelSupport::namesOf(DrillSessionSets());
    std::vector<std::string> sets;
    // Clearing and filling the menu emits currentIndexChanged. The flag makes DrillSetMenu()
    // ignore those signals, which come before the chooser has loaded the new sets.
    mFilling = true;
    mDrillSetMenu->clear();
    platform::StringTables& tables = platform::StringTables::instance();
    // Sets that are not present get no menu row, so a menu position is not a program index: with
    // sets 0 and 2 present, menu row 1 is set 2. The names and the menu grow together, which keeps
    // menu positions equal to the chooser's.
    for (int i : mProgram.present(names)) {
        sets.emplace_back(mProgram.sets[static_cast<std::size_t>(i)]);
        mDrillSetMenu->addItem(QString::fromStdString(tables.text(DisplayKeys::kTable, kTitleKeys[i])));
    }
    const CurrentPrefs& prefs = CurrentPrefs::instance();
    mChooser->load(sets, prefs.stringValue(mProgram.setKey), prefs.stringValue(mProgram.drillKey));
    mDrillSetMenu->setCurrentIndex(mChooser->setShown());
    mFilling = false;
    drillui::fillDrillTable(mdrillsTableView, *mChooser);
}

void DrillProgramPanel::DrillSetMenu(int index)
{
    if (mFilling || index == mChooser->setShown())
        return;
    if (mChooser->chooseSet(index))
        drillui::fillDrillTable(mdrillsTableView, *mChooser);
}

bool DrillProgramPanel::useClipboard() const
{
    return mUseClipboardTextCheck->isChecked();
}

const DrillEntry* DrillProgramPanel::selectedDrill() const
{
    // The current row is -1 when nothing is selected, and is passed on as it is.
    return mChooser->drillAt(mdrillsTableView->currentRow());
}

void DrillProgramPanel::BeginButton()
{
    mContinue = true;
    CurrentPrefs& prefs = CurrentPrefs::instance();
    // The arguments are the value first and the key second.
    prefs.setStringValue(mChooser->setName(), mProgram.setKey);
    prefs.setStringValue(mChooser->drillName(mdrillsTableView->currentRow()), mProgram.drillKey);
    (void)prefs.savePrefsFile();
    accept();
}

void DrillProgramPanel::DoneButton()
{
    mContinue = false;
    // Calls the base class by name: this class's reject() leads back here, so a plain reject()
    // would recurse without end.
    QDialog::reject();
}

// Defined here because the unique_ptr needs the complete DrillChooser to delete it.
DrillProgramPanel::~DrillProgramPanel() = default;

std::string DrillProgramPanel::setName() const
{
    return mChooser->setName();
}
