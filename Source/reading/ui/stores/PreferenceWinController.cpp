/*
 * Binds a table of key strokes and two switches to the live key map and the stored preferences.
 * The table is a snapshot, so reloadTable rewrites it after the key sheet closes and after a
 * reset. The switches write through as soon as they are toggled, with no OK step, and the tool-tip
 * switch also posts a notification. The constructor connects the signals and ends with
 * windowDidLoad, which can be called again to refresh the window.
 */
#include "reading/ui/stores/PreferenceWinController.h"

#include "core/messages/NotificationNames.h"
#include "core/settings/CurrentPrefs.h"
#include "core/settings/PrefKeys.h"
#include "platform/events/NotificationCenter.h"
#include "reading/stores/KeyMapping.h"
#include "reading/ui/stores/ChangeKeyMapPanel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

PreferenceWinController::PreferenceWinController(QWidget* parent)
    : PreferenceWinController(KeyMapping::instance(), parent)
{
}

// The map is kept by reference here and also passed to the key sheet, so it must outlive the
// window. Sharing one map is what lets the table show the sheet's changes.
PreferenceWinController::PreferenceWinController(KeyMapping& map, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , mMap(map)
    , mFunctionKeyTable(new QTableWidget(KeyMapping::kFunctionCount, 2, this))
    , mTabView(new QTabWidget(this))
    , mChangeKeyMapPanel(new ChangeKeyMapPanel(map, this))
    , mShowTooltipsCheck(new QCheckBox(tr("Show tool tips"), this))
    , mEnableWizardSoundCheck(new QCheckBox(tr("Play a sound when the pointer moves over a menu item"), this))
    , mEditButton(new QPushButton(tr("Change Key..."), this))
    , mResetButton(new QPushButton(tr("Reset All"), this))
{
    setObjectName(QStringLiteral("Prefs"));
    setWindowTitle(tr("Preferences"));
    mFunctionKeyTable->setHorizontalHeaderLabels({tr("Function"), tr("Key")});
    mFunctionKeyTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    mFunctionKeyTable->setSelectionMode(QAbstractItemView::SingleSelection);
    mFunctionKeyTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mFunctionKeyTable->verticalHeader()->hide();
    mFunctionKeyTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    mFunctionKeyTable->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    mFunctionKeyTable->setMinimumSize(480, 580); // all eighteen functions at once

    auto* keysPage = new QWidget(mTabView);
    auto* keyButtons = new QHBoxLayout;
    keyButtons->addWidget(mResetButton);
    keyButtons->addStretch(1);
    keyButtons->addWidget(mEditButton);
    auto* keysLayout = new QVBoxLayout(keysPage);
    keysLayout->addWidget(mFunctionKeyTable, 1);
    keysLayout->addLayout(keyButtons);
    auto* generalPage = new QWidget(mTabView);
    auto* generalLayout = new QVBoxLayout(generalPage);
    generalLayout->addWidget(mShowTooltipsCheck);
    generalLayout->addWidget(mEnableWizardSoundCheck);
    generalLayout->addStretch(1);
    mTabView->addTab(keysPage, tr("Keys"));
    mTabView->addTab(generalPage, tr("General"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mTabView);

    // The lambda drops the row and column that the signal carries, because editFunction works from
    // the selection, which the double click has already set.
    connect(mFunctionKeyTable, &QTableWidget::cellDoubleClicked, this, [this] { editFunction(); });
    connect(mFunctionKeyTable, &QTableWidget::itemSelectionChanged, this,
        [this] { mEditButton->setEnabled(!mFunctionKeyTable->selectedItems().isEmpty()); });
    connect(mEditButton, &QPushButton::clicked, this, &PreferenceWinController::editFunction);
    connect(mResetButton, &QPushButton::clicked, this, &PreferenceWinController::resetAllButton);
    connect(mShowTooltipsCheck, &QCheckBox::toggled, this, &PreferenceWinController::showTooltipsCheck);
    connect(mEnableWizardSoundCheck, &QCheckBox::toggled, this, &PreferenceWinController::enableWizardSoundCheck);
    // Comes last because it needs the finished widgets.
    windowDidLoad();
}

void PreferenceWinController::windowDidLoad()
{
    mTabView->setCurrentIndex(0);
    reloadTable();
    // Set by hand, since no selection signal comes when the table starts out with nothing
    // selected.
    mEditButton->setEnabled(!mFunctionKeyTable->selectedItems().isEmpty());
    // Without the blockers setChecked would run the toggle handlers, which would write back the
    // value just read and post a tool-tip notification although nobody changed the switch.
    const QSignalBlocker tips(mShowTooltipsCheck);
    const QSignalBlocker sound(mEnableWizardSoundCheck);
    mShowTooltipsCheck->setChecked(CurrentPrefs::instance().boolValue(PrefKeys::kTooltips));
    mEnableWizardSoundCheck->setChecked(CurrentPrefs::instance().boolValue(PrefKeys::kMenuSound));
}

void PreferenceWinController::reloadTable()
{
    // Table row and function index are the same number. setItem deletes the item it replaces, so
    // repeated reloads do not pile up items, but pointers to the old items become invalid.
    for (int row = 0; row < KeyMapping::kFunctionCount; ++row) {
        mFunctionKeyTable->setItem(row, 0, new QTableWidgetItem(QString::fromUtf8(KeyMapping::functionByIndex(row))));
        mFunctionKeyTable->setItem(row, 1, new QTableWidgetItem(QString::fromStdString(mMap.keyStrokeByIndex(row))));
    }
}

void PreferenceWinController::editFunction()
{
    const QList<QTableWidgetItem*> selected = mFunctionKeyTable->selectedItems();
    if (selected.isEmpty())
        return;
    // The row is copied out now because reloadTable below deletes the items in this list.
    const int row = selected.front()->row();
    mChangeKeyMapPanel->initializeWithIndex(row);
    // Blocks until the sheet closes. Its result is not needed, as the table is read again from the
    // map in either case.
    mChangeKeyMapPanel->exec();
    reloadTable();
    // Leaves the edited function selected, so the next change can start from it.
    mFunctionKeyTable->selectRow(row);
}

void PreferenceWinController::resetAllButton()
{
    (void)mMap.defaultValues(); // a failed save has been reported; the window shows the map held
    reloadTable();
}

void PreferenceWinController::showTooltipsCheck(bool on)
{
    // Stored before the notification goes out, so a listener that reads the preference sees the
    // new value; the flag in the notification carries it too.
    CurrentPrefs::instance().setBOOLValue(on, PrefKeys::kTooltips);
    platform::NotificationCenter::instance().post(
        NotificationNames::kTurnOnToolTipsNotification, platform::NotificationObject::flag(on));
}

// Unlike the tool-tip switch this one stores the value without a notification.
void PreferenceWinController::enableWizardSoundCheck(bool on)
{
    CurrentPrefs::instance().setBOOLValue(on, PrefKeys::kMenuSound);
}
