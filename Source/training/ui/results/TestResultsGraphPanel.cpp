/*
 * Shows speed and comprehension graphs for one user or for a list of users, in a window that can
 * step aside for its filter dialog. Each action changes the presenter first and then calls
 * initValues, which copies the presenter's state into the widgets; the widgets are never the
 * source of that state. Fill the window through one of the initialize methods, then call runModal,
 * which returns when OK or a dismissal stops the run.
 */
#include "training/ui/results/TestResultsGraphPanel.h"

#include "core/control/LumVersion.h"
#include "core/lists/LumStringList.h"
#include "training/results/ResultsGraphPresenter.h"
#include "training/ui/results/TestComprehensionView.h"
#include "training/ui/results/TestSpeedView.h"
#include "training/ui/results/ViewFilterOptionsPanel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A graph with its scale labels down its left side: top, middle and bottom.
void addGraph(
    QGridLayout* grid, int row, const QString& heading, QWidget* graph, QLabel* top, QLabel* middle, QLabel* bottom)
{
    auto* title = new QLabel(heading, graph->parentWidget());
    grid->addWidget(title, row, 1);
    for (QLabel* label : {top, middle, bottom})
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* scale = new QVBoxLayout;
    scale->setContentsMargins(0, 0, 0, 0);
    scale->addWidget(top, 0, Qt::AlignTop | Qt::AlignRight);
    scale->addStretch();
    scale->addWidget(middle, 0, Qt::AlignRight);
    scale->addStretch();
    scale->addWidget(bottom, 0, Qt::AlignBottom | Qt::AlignRight);
    // Each graph takes two grid rows, the heading in row and the graph with its scale in row + 1.
    // Starting at 0 fills rows 0 and 1, so the second graph starts at 2. Only the graph rows
    // stretch when the window grows.
    grid->addLayout(scale, row + 1, 0);
    grid->addWidget(graph, row + 1, 1);
    grid->setRowStretch(row + 1, 1);
}

} // namespace

TestResultsGraphPanel::TestResultsGraphPanel(QWidget* parent, ViewFilterOptionsPanel* filterPanel)
    : QDialog(parent)
    , mPresenter(std::make_unique<ResultsGraphPresenter>(LumVersion::lumVersion()))
    , mTestSpeedView(new TestSpeedView(this))
    , mTestComprehensionView(new TestComprehensionView(this))
    , mTitleTxt(new QLabel(this))
    , mMinValueTxt(new QLabel(this))
    , mMidValueTxt(new QLabel(this))
    , mMaxValueText(new QLabel(this))
    , mFilterOptionsButton(new QPushButton(tr("Filter Options..."), this))
    , mPreviousUserButton(new QPushButton(tr("Previous User"), this))
    , mNextUserButton(new QPushButton(tr("Next User"), this))
    , mOKButton(new QPushButton(tr("OK"), this))
    , mViewFilterOptionsPanel(filterPanel)
    , mRun(this)
{
    setWindowTitle(tr("Test Result Graphs"));
    QFont title = mTitleTxt->font();
    title.setBold(true);
    mTitleTxt->setFont(title);
    mTitleTxt->setWordWrap(true);

    auto* graphs = new QGridLayout;
    graphs->setColumnStretch(1, 1);
    addGraph(
        graphs, 0, tr("Reading speed (words per minute)"), mTestSpeedView, mMaxValueText, mMidValueTxt, mMinValueTxt);
    // The comprehension graph always spans 0 to 100 percent: its scale never changes.
    addGraph(graphs, 2, tr("Comprehension (percent)"), mTestComprehensionView, new QLabel(tr("100%"), this),
        new QLabel(tr("50%"), this), new QLabel(tr("0%"), this));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(mFilterOptionsButton);
    buttons->addStretch();
    buttons->addWidget(mPreviousUserButton);
    buttons->addWidget(mNextUserButton);
    buttons->addWidget(mOKButton);
    mOKButton->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mTitleTxt);
    layout->addLayout(graphs, 1);
    layout->addLayout(buttons);
    resize(640, 460);

    connect(mOKButton, &QPushButton::clicked, this, &TestResultsGraphPanel::OKButton);
    connect(mPreviousUserButton, &QPushButton::clicked, this, &TestResultsGraphPanel::PreviousUserButton);
    connect(mNextUserButton, &QPushButton::clicked, this, &TestResultsGraphPanel::NextUserButton);
    connect(mFilterOptionsButton, &QPushButton::clicked, this, &TestResultsGraphPanel::OptionsFilterButton);
    // Puts the widgets in step with the new presenter before any user is chosen.
    initValues();
}

// Defined here, where ResultsGraphPresenter is a complete type; the header only forward-declares
// it, and unique_ptr needs the full type to delete it.
TestResultsGraphPanel::~TestResultsGraphPanel() = default;

void TestResultsGraphPanel::initializeUser(const std::string& userName)
{
    mPresenter->initializeUser(userName);
    initValues();
}

void TestResultsGraphPanel::initializeWithList(const LumStringList& userList)
{
    mPresenter->initializeWithList(userList.stringList());
    initValues();
}

void TestResultsGraphPanel::updateWithIndex(int index)
{
    mPresenter->updateWithIndex(index);
    initValues();
}

// Has to follow every presenter change, or the title, scale and graphs would go on showing the
// previous state.
void TestResultsGraphPanel::initValues()
{
    mTitleTxt->setText(QString::fromStdString(mPresenter->title()));
    mMinValueTxt->setText(QString::fromStdString(mPresenter->scale().min));
    mMidValueTxt->setText(QString::fromStdString(mPresenter->scale().mid));
    mMaxValueText->setText(QString::fromStdString(mPresenter->scale().max));
    mTestSpeedView->setList(mPresenter->list());
    // May come after setList because the repaint requested there is only scheduled: it runs once
    // control is back in the event loop, when the list and its top speed are both in place.
    mTestSpeedView->setHighSpeed(mPresenter->highSpeed());
    mTestComprehensionView->setList(mPresenter->list());
    for (QPushButton* button : {mFilterOptionsButton, mPreviousUserButton, mNextUserButton})
        button->setVisible(mPresenter->listMode());
}

void TestResultsGraphPanel::runModal()
{
    mOKButton->setFocus();
    mRun.run();
}

// Only ends the event loop; run() then hides the panel. accept() is not used, so the dialog's
// result code carries no meaning here.
void TestResultsGraphPanel::OKButton()
{
    mRun.stop();
}

// Escape and the window's close button arrive here. QDialog's own reject would hide the panel but
// leave the event loop of run() waiting, so both are treated as OK.
void TestResultsGraphPanel::reject()
{
    OKButton();
}

void TestResultsGraphPanel::PreviousUserButton()
{
    mPresenter->previousUser();
    initValues();
}

void TestResultsGraphPanel::NextUserButton()
{
    mPresenter->nextUser();
    initValues();
}

void TestResultsGraphPanel::OptionsFilterButton()
{
    if (!mViewFilterOptionsPanel)
        return;
    // The panel is hidden while the filter dialog runs, yet its own modal loop stays alive
    // underneath. The step runs synchronously, so capturing this is enough, and the graphs are
    // already refreshed when the panel is shown again. After a cancel the presenter is left as it
    // was.
    mRun.aside([this] {
        mViewFilterOptionsPanel->initialize();
        mViewFilterOptionsPanel->exec();
        mViewFilterOptionsPanel->hide();
        if (!mViewFilterOptionsPanel->canceled()) {
            mPresenter->filterChanged();
            initValues();
        }
    });
}
