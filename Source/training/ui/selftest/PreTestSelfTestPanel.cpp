/*
 * Runs the dialog in which the user picks a story set and one of its stories for a self-paced
 * test. Call initialize before each showing: it makes a fresh SelfTestChooser, which holds the
 * selection while the widgets mirror it. Begin and Cancel both drop the chooser, so a further run
 * needs initialize again; the outcome stays readable through result and choice after the dialog
 * closes.
 */
#include "training/ui/selftest/PreTestSelfTestPanel.h"

#include "core/users/LumAdmin.h"
#include "training/selftest/SelfTestChooser.h"
#include "training/ui/selftest/StoryListTable.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

PreTestSelfTestPanel::PreTestSelfTestPanel(QWidget* parent, PrefStrings prefs)
    : QDialog(parent)
    , mCompTestStoryMenu(new QComboBox(this))
    , mCompTestStoryList(new QTableWidget(0, 2, this))
    , mBeginButton(new QPushButton(tr("Begin"), this))
    , mCancelButton(new QPushButton(tr("Cancel"), this))
    , mPrefs(std::move(prefs))
{
    setWindowTitle(tr("Self-Paced Comprehension Test"));
    setModal(true);
    auto* intro = new QLabel(tr("Choose a story set and a story, then press Begin. The clock starts as soon as the "
                                "story appears; press Done when you have read it, and answer the quiz."),
        this);
    intro->setWordWrap(true);

    StoryListTable::setUp(mCompTestStoryList);

    auto* setRow = new QHBoxLayout;
    setRow->addWidget(new QLabel(tr("Story Set:"), this));
    setRow->addWidget(mCompTestStoryMenu, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(mCancelButton);
    buttons->addWidget(mBeginButton);
    mBeginButton->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(setRow);
    layout->addWidget(mCompTestStoryList, 1);
    layout->addLayout(buttons);
    resize(440, 420);

    connect(mCompTestStoryMenu, &QComboBox::activated, this, &PreTestSelfTestPanel::CompTestStoryMenu);
    connect(mBeginButton, &QPushButton::clicked, this, &PreTestSelfTestPanel::BeginTestButton);
    connect(mCancelButton, &QPushButton::clicked, this, &PreTestSelfTestPanel::CancelButton);
    connect(mCompTestStoryList, &QTableWidget::cellDoubleClicked, this, [this] { BeginTestButton(); });
}

PreTestSelfTestPanel::~PreTestSelfTestPanel() = default;

void PreTestSelfTestPanel::initialize()
{
    m_bResult = false;
    mChoice.reset();
    mChooser = std::make_unique<SelfTestChooser>(LumAdmin::instance().userName(), mPrefs);
    mChooser->initialize();
    // Refilling the menu and setting its index emit change signals; the blocker drops them until
    // this method returns.
    const QSignalBlocker blocker(mCompTestStoryMenu);
    mCompTestStoryMenu->clear();
    for (const std::string& name : mChooser->setNames())
        mCompTestStoryMenu->addItem(QString::fromStdString(name));
    mCompTestStoryMenu->setCurrentIndex(mChooser->selectedSet());
    loadTestsByIndex(mChooser->selectedSet());
}

void PreTestSelfTestPanel::CompTestStoryMenu(int index)
{
    // The table is refilled only when the chooser reports that it loaded the set; otherwise the
    // old rows stay.
    if (mChooser && mChooser->loadTestsByIndex(index))
        loadTestsByIndex(index);
}

// The index is unused: the rows come from whatever set the chooser holds, so the chooser must have
// switched first.
void PreTestSelfTestPanel::loadTestsByIndex(int)
{
    const int rows = StoryListTable::fill(mCompTestStoryList, mChooser.get());
    // Nothing to begin in a set without stories.
    mBeginButton->setEnabled(rows > 0);
}

void PreTestSelfTestPanel::BeginTestButton()
{
    if (!mChooser)
        return;
    // The row is -1 when none is current. If begin yields no choice, the dialog stays open with
    // its chooser, so the user can pick again.
    const int row = mCompTestStoryList->currentRow();
    mChoice = mChooser->begin(row);
    if (!mChoice)
        return;
    m_bResult = true;
    mChooser.reset();
    accept();
}

void PreTestSelfTestPanel::CancelButton()
{
    if (mChooser)
        mChooser->cancel();
    mChooser.reset();
    m_bResult = false;
    // The call is qualified because this class's own reject leads back here and would recurse
    // without end.
    QDialog::reject();
}

void PreTestSelfTestPanel::reject()
{
    // Escape and the window's close button arrive here, so they too cancel the chooser and clear
    // the result.
    CancelButton();
}
