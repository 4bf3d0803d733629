/*
 * Offers the drills of a single set, the warm-up set, in a modal list. initialize has to run
 * before the dialog is shown: it finds the set, loads it into mChooser and fills the list, whose
 * current row then serves as the index into the chooser. Begin or a double click remembers the
 * drill's name and accepts, Done rejects, and the caller tells the two apart by done before it
 * fetches the drill.
 */
#include "training/ui/drillrun/SelectWarmupDrillPanel.h"

#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/settings/CurrentPrefs.h"
#include "core/settings/PrefKeys.h"
#include "core/ui/sets/SetPanelSupport.h"
#include "training/drillrun/DrillChooser.h"
#include "training/drills/DrillSessionSets.h"
#include "training/ui/drillrun/DrillChooserSupport.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

SelectWarmupDrillPanel::SelectWarmupDrillPanel(QWidget* parent)
    : QDialog(parent)
    , mDrillTextList(new QListWidget(this))
    , mChooser(std::make_unique<DrillChooser>())
{
    setObjectName("SelectWarmupDrillPanel");
    setWindowTitle(tr("Warm-up Drill"));
    setModal(true);
    drillui::setUpDrillTable(mDrillTextList, "mDrillTextList");
    const drillui::ChooserButtons buttons = drillui::makeChooserButtons(this);
    connect(buttons.begin, &QPushButton::clicked, this, &SelectWarmupDrillPanel::BeginButton);
    connect(buttons.done, &QPushButton::clicked, this, &SelectWarmupDrillPanel::DoneButton);
    connect(mDrillTextList, &QListWidget::itemDoubleClicked, this, &SelectWarmupDrillPanel::BeginButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Choose a warm-up drill:"), this));
    layout->addWidget(mDrillTextList);
    layout->addWidget(buttons.box);
}

void SelectWarmupDrillPanel::initialize()
{
    m_bDone = false;
    const DrillSessionSets sets;
    const std::vector<std::string> names = SetPanelSupport::namesOf(sets);
    std::vector<std::string> shown;
    // The index found in sets is used on names, which relies on namesOf keeping the order of the
    // sets.
    if (const int k = sets.indexOfEqualString(kWarmupSet); k >= 0) {
        shown.push_back(names[static_cast<std::size_t>(k)]);
    } else {
        LumAlert::errorMessage(ErrorKeys::kWarmupDrillNotFoundErr, 0, 0);
        // With no sets at all, shown stays empty and the chooser is loaded with nothing to offer.
        if (!names.empty())
            shown.push_back(names.front());
    }
    // No last set is passed, since shown holds at most one; only the last warm-up drill is
    // remembered, under a key of its own.
    mChooser->load(shown, {}, CurrentPrefs::instance().stringValue(PrefKeys::kLastWarmupDrill));
    drillui::fillDrillTable(mDrillTextList, *mChooser);
}

const DrillEntry* SelectWarmupDrillPanel::getDrillRecAndSetName(std::string& setName) const
{
    setName = mChooser->setName();
    return mChooser->drillAt(mDrillTextList->currentRow());
}

void SelectWarmupDrillPanel::BeginButton()
{
    const DrillEntry* drill = mChooser->drillAt(mDrillTextList->currentRow());
    if (!drill)
        return; // nothing chosen: the chooser stays open
    CurrentPrefs& prefs = CurrentPrefs::instance();
    // The name is stored before accept, and the result of the save is dropped, so a failed write
    // does not keep the drill from starting.
    prefs.setStringValue(mChooser->drillName(mDrillTextList->currentRow()), PrefKeys::kLastWarmupDrill);
    (void)prefs.savePrefsFile();
    m_bDone = false;
    accept();
}

void SelectWarmupDrillPanel::DoneButton()
{
    m_bDone = true;
    // Qualified on purpose: the class's own reject calls DoneButton, so an unqualified call would
    // recurse.
    QDialog::reject();
}

// The header only declares DrillChooser; its full definition, needed to destroy mChooser, is
// included here.
SelectWarmupDrillPanel::~SelectWarmupDrillPanel() = default;
