/*
 * Dialog for one drill program: it offers the program's sets that are present, lists the drills of
 * the set shown and remembers the last choice in the preferences. The chooser holds the sets and
 * the set shown, while the widgets mirror it by index. Call initialize before each showing;
 * afterwards mContinue tells whether Begin or Done closed the dialog, and the accessors read the
 * choice from the chooser and the list.
 */
#include "training/ui/DrillProgramPanel.h"

#include "core/messages/DisplayKeys.h"
#include "core/settings/CurrentPrefs.h"
#include "platform/StringTables.h"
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

namespace {

// Indexed by the same number as the program's sets, so the order here must match the order there.
constexpr const char* kTitleKeys[3]
    = {DisplayKeys::kDoubleTraining, DisplayKeys::kTripleTraining, DisplayKeys::kGoalTraining};

} // namespace

DrillProgramPanel::DrillProgramPanel(const DrillProgram& program, QWidget* parent)
    : QDialog(parent)
    , mProgram(program)
    , mdrillsTableView(new QListWidget(this))
    , mDrillSetMenu(new QComboBox(this))
    , mUseClipboardTextCheck(new QCheckBox(tr("Use the text on the clipboard"), this))
    , mChooser(std::make_unique<DrillChooser>())
{
    // The task code keeps the object names of the programs' panels distinct.
    setObjectName(QStringLiteral("DrillProgramPanel%1").arg(program.taskCode));
    setWindowTitle(tr(program.title));
    setModal(true);
    mdrillsTableView->setObjectName("mdrillsTableView");
    mdrillsTableView->setMinimumSize(320, 220);
    mDrillSetMenu->setObjectName("mDrillSetMenu");
    mUseClipboardTextCheck->setObjectName("mUseClipboardTextCheck");
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* begin = buttons->addButton(tr("Begin"), QDialogButtonBox::AcceptRole);
    begin->setObjectName("BeginButton");
    begin->setDefault(true);
    QPushButton* done = buttons->addButton(tr("Done"), QDialogButtonBox::RejectRole);
    done->setObjectName("DoneButton");
    auto* form = new QFormLayout;
    form->addRow(tr("Training:"), mDrillSetMenu);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(mdrillsTableView);
    layout->addWidget(mUseClipboardTextCheck);
    layout->addWidget(buttons);
    connect(begin, &QPushButton::clicked, this, &DrillProgramPanel::BeginButton);
    connect(done, &QPushButton::clicked, this, &DrillProgramPanel::DoneButton);
    // A double-click acts as Begin, as in the other drill choosers.
    connect(mdrillsTableView, &QListWidget::itemDoubleClicked, this, &DrillProgramPanel::BeginButton);
    // Also fires when code changes the menu, which is why mFilling exists.
    connect(mDrillSetMenu, &QComboBox::currentIndexChanged, this, &DrillProgramPanel::DrillSetMenu);
}

void DrillProgramPanel::initialize()
{
    // The dialog object can be shown repeatedly, so the clipboard switch and the last answer are
    // cleared each time.
    mUseClipboardTextCheck->setChecked(false);
    mContinue = false;
    const DrillSessionSets listed;
    std::vector<std::string> names;
    for (int i = 0; i < listed.count(); ++i)
        names.push_back(listed.getStringAtIndex(i));
    std::vector<std::string> sets;
    // Clearing and filling the menu changes its current index while the chooser still holds the
    // old sets; the flag keeps DrillSetMenu out until both agree again.
    mFilling = true;
    mDrillSetMenu->clear();
    platform::StringTables& tables = platform::StringTables::instance();
    // Each index picks both the set's name and its title. They are appended in step, so a menu
    // index equals the set's index in the chooser even when some sets are absent: if only 0 and 2
    // are present, menu row 1 is set 2.
    for (int i : mProgram.present(names)) {
        sets.emplace_back(mProgram.sets[static_cast<std::size_t>(i)]);
        mDrillSetMenu->addItem(QString::fromStdString(tables.text(DisplayKeys::kTable, kTitleKeys[i])));
    }
    const CurrentPrefs& prefs = CurrentPrefs::instance();
    // The remembered set and drill are passed along so that the chooser can offer them again.
    mChooser->load(sets, prefs.stringValue(mProgram.setKey), prefs.stringValue(mProgram.drillKey));
    mDrillSetMenu->setCurrentIndex(mChooser->setShown());
    mFilling = false;
    // Filled directly, because the index change above was ignored by the slot.
    drillui::fillDrillTable(mdrillsTableView, *mChooser);
}

void DrillProgramPanel::DrillSetMenu(int index)
{
    // Skipping the set already shown also keeps the list from being refilled and its selection
    // reset.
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
    // The row is looked up in the set the chooser shows now, so the list and chooser must have
    // been filled together.
    return mChooser->drillAt(mdrillsTableView->currentRow());
}

void DrillProgramPanel::BeginButton()
{
    mContinue = true;
    CurrentPrefs& prefs = CurrentPrefs::instance();
    // The set's real name is stored, not the title seen in the menu, since load gets it back as a
    // set name.
    prefs.setStringValue(mChooser->setName(), mProgram.setKey);
    prefs.setStringValue(mChooser->drillName(mdrillsTableView->currentRow()), mProgram.drillKey);
    (void)prefs.savePrefsFile();
    accept();
}

void DrillProgramPanel::DoneButton()
{
    mContinue = false;
    // The qualified call goes straight to the base class, past any override.
    QDialog::reject();
}

// Defined where DrillChooser is a complete type, as destroying a std::unique_ptr to it requires.
DrillProgramPanel::~DrillProgramPanel() = default;

std::string DrillProgramPanel::setName() const
{
    return mChooser->setName();
}
