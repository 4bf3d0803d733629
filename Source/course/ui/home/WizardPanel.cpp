/*
 * Runs the home window, a dialog of four tabs for the course, the training menu, the reading
 * window and the administration tasks. The panel builds the widgets and copies texts and states
 * from WizardPresenter into them, while clicks go back to the presenter or, for the course
 * actions, to mCourseMode. A run starts with initializeStartCourse, which fills the tabs, and then
 * runModal, which blocks until endRun stops its event loop. Leaving calls cleanup before endRun,
 * so that the tab and the task row are remembered. While a task or a menu activity is carried out,
 * the panel hides without ending the run.
 */
#include "course/ui/home/WizardPanel.h"

#include "admin/tasks/AdminTaskList.h"
#include "core/files/HelpPageNames.h"
#include "core/files/ObjUtils.h"
#include "core/messages/NotificationNames.h"
#include "core/ui/files/ObjUtilsQt.h"
#include "course/home/HomeTabGate.h"
#include "course/mode/CourseActivityRunner.h"
#include "course/ui/home/SelectCoursePanel.h"
#include "course/ui/home/SetGoalPanel.h"
#include "course/ui/home/WizardArt.h"
#include "course/ui/home/WizardView.h"
#include "course/ui/mode/CourseActivityDialogs.h"
#include "course/ui/mode/ReadingTipsPanel.h"
#include "platform/events/NotificationCenter.h"

#include <QCheckBox>
#include <QEventLoop>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// The position in this list is the button number that menuButton passes to the presenter, so the
// order matters beyond the looks. The macro only marks the titles; tr() translates them in
// buildMenuPage.
constexpr const char* kMenuTitles[WizardPresenter::kMenuButtonCount] = {
    QT_TRANSLATE_NOOP("WizardPanel", "Self-Paced Test"),
    QT_TRANSLATE_NOOP("WizardPanel", "Forced-Speed Test"),
    QT_TRANSLATE_NOOP("WizardPanel", "View Test Results"),
    QT_TRANSLATE_NOOP("WizardPanel", "Warm-Up Drill"),
    QT_TRANSLATE_NOOP("WizardPanel", "Minimize Subvocalization"),
    QT_TRANSLATE_NOOP("WizardPanel", "Eliminate Rereading"),
    QT_TRANSLATE_NOOP("WizardPanel", "Expand Eye Fixation Zone"),
    QT_TRANSLATE_NOOP("WizardPanel", "Reduce Eye Fixation Time"),
    QT_TRANSLATE_NOOP("WizardPanel", "Increase Refixation Speed"),
    QT_TRANSLATE_NOOP("WizardPanel", "More Drills"),
    QT_TRANSLATE_NOOP("WizardPanel", "Eye-Training Games"),
};

// The tutorial of each tab, in tab order.
constexpr const char* kTutorialPages[] = {
    HelpPageNames::kCourseModeTutorial,
    HelpPageNames::kMenuModeTutorial,
    HelpPageNames::kReadingModeTutorial,
    HelpPageNames::kAdministrationTutorial,
};

// The Menu Mode image beside a button: none for the results button.
int imageOfButton(int button)
{
    // Buttons 0 and 1 have images 0 and 1, button 2 has none, and from there the images lag by
    // one: button 3 takes image 2 and button 10 takes image 9.
    if (button < 2)
        return button;
    return button == 2 ? -1 : button - 1;
}

QLabel* heading(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

// Whole rows are selected, one at a time, so the row of the first selected item is the chosen row
// wherever this class asks for it. Editing is off because a double click starts the row's action.
void setupTable(QTableWidget* table)
{
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setShowGrid(false);
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setSectionsClickable(false);
}

} // namespace

WizardPanel::WizardPanel(int edition, QWidget* parent)
    : QDialog(parent)
    , mPresenter(edition)
    , mCourseMode(mPresenter, *this)
    , mTabView(new WizardView(this))
    , mHelpButton(new QPushButton(tr("Help"), this))
    , mStartupButton(new QPushButton(tr("Start-Up Screen"), this))
    , mGoDirectlyToExpertChk(new QCheckBox(tr("Go directly to the reading window at start-up"), this))
    , mVersionTxt(new QLabel(this))
    , mSetGoalPanel(new SetGoalPanel(this))
    , mSelectCoursePanel(new SelectCoursePanel(this))
    , mReadingTipsPanel(new ReadingTipsPanel(this))
{
    setObjectName(QStringLiteral("WizardPanel"));
    setWindowTitle(tr("Home Screen"));
    // Set here because runModal uses its own event loop and not exec(), which would have made the
    // dialog modal by itself.
    setWindowModality(Qt::ApplicationModal);

    auto place = [](QWidget* page, QWidget* content) {
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(content);
    };
    // The page builders also fill mQuitButtons and create the tables and labels, so they come
    // before the Logoff loop below and before any call that updates a tab.
    place(mTabView->page(0), buildCoursePage());
    place(mTabView->page(1), buildMenuPage());
    place(mTabView->page(2), buildReadingPage());
    place(mTabView->page(3), buildAdminPage());

    mHelpButton->setObjectName(QStringLiteral("mHelpButton"));
    mStartupButton->setObjectName(QStringLiteral("mStartupButton"));
    mGoDirectlyToExpertChk->setObjectName(QStringLiteral("mGoDirectlyToExpertChk"));
    mVersionTxt->setObjectName(QStringLiteral("mVersionTxt"));
    for (QPushButton* b : {mHelpButton, mStartupButton})
        b->setAutoDefault(false);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(mGoDirectlyToExpertChk);
    bottom->addStretch();
    bottom->addWidget(mVersionTxt);
    bottom->addSpacing(12);
    bottom->addWidget(mHelpButton);
    bottom->addWidget(mStartupButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mTabView);
    layout->addLayout(bottom);

    if (mPresenter.leaveButtonsLogOff())
        for (QPushButton* quit : mQuitButtons) {
            quit->setText(tr("Logoff"));
            // Follows setText, which replaces a button's shortcut with the mnemonic of its new
            // text and would wipe out one set earlier.
            quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
        }
    // One shortcut serves all four buttons: only the shown tab's button takes it.
    connect(mTabView, &QTabWidget::currentChanged, this, &WizardPanel::tabChanged);
    connect(mHelpButton, &QPushButton::clicked, this, &WizardPanel::HelpButton);
    connect(mStartupButton, &QPushButton::clicked, this, &WizardPanel::StartupScreenButton);
    connect(mGoDirectlyToExpertChk, &QCheckBox::clicked, this, &WizardPanel::goDirectlyToExpertChk);

    auto& center = platform::NotificationCenter::instance();
    center.addObserver(
        this, NotificationNames::kUpdatedPersonalBRS, [this](const platform::Notification&) { updatedPersonalBRS(); });
    // The notification takes the same path as a click on the goal speed button.
    center.addObserver(
        this, NotificationNames::kSetGoalSpeed, [this](const platform::Notification&) { setGoalSpeedButton(); });
    resize(880, 600);
}

WizardPanel::~WizardPanel()
{
    // Both observers were added under this pointer and their lambdas use it, so a notification
    // sent after the panel is gone would call into a destroyed object.
    platform::NotificationCenter::instance().removeObserver(this);
}

QPushButton* WizardPanel::makeQuitButton(int tab)
{
    // Made without a parent; the page becomes its parent when the row holding the button joins the
    // page's layout. The tab counts from 0 but the name from 1: tab 0 gives "mQuit1Button".
    auto* quit = new QPushButton(tr("Quit"));
    quit->setObjectName(QStringLiteral("mQuit%1Button").arg(tab + 1));
    quit->setAutoDefault(false);
    connect(quit, &QPushButton::clicked, this, &WizardPanel::QuitButton);
    mQuitButtons[static_cast<std::size_t>(tab)] = quit;
    return quit;
}

QPushButton* WizardPanel::makeTutorialButton(int which)
{
    auto* video = new QPushButton(tr("Watch the Tutorial"));
    video->setObjectName(QStringLiteral("tutorialButton%1").arg(which + 1));
    video->setAutoDefault(false);
    // The number is captured by value because the click comes long after this call has returned.
    // It must be 0 to 3, an index into kTutorialPages.
    connect(video, &QPushButton::clicked, this, [which] { ObjUtilsQt::openHelpPage(kTutorialPages[which]); });
    return video;
}

QWidget* WizardPanel::buildCoursePage()
{
    auto* page = new QWidget;
    mThemeTxt = new QLabel(page);
    mSetTxt = new QLabel(page);
    mCourseTxt = new QLabel(page);
    mThemeTxt->setObjectName(QStringLiteral("mThemeTxt"));
    mSetTxt->setObjectName(QStringLiteral("mSetTxt"));
    mCourseTxt->setObjectName(QStringLiteral("mCourseTxt"));
    mCourseTable = new QTableWidget(0, 2, page);
    mCourseTable->setObjectName(QStringLiteral("mCourseTable"));
    mCourseTable->setHorizontalHeaderLabels({tr("Done"), tr("Course")});
    setupTable(mCourseTable);
    mCourseTable->setColumnWidth(0, 48);
    mCourseTable->setIconSize(QSize(16, 16));
    mtab1MessageTxt = new QTextEdit(page);
    mtab1MessageTxt->setObjectName(QStringLiteral("mtab1MessageTxt"));
    mtab1MessageTxt->setReadOnly(true);
    tab1CoursePercentTxt = new QLabel(page);
    tab1DailyPercentTxt = new QLabel(page);
    tab1CoursePercentTxt->setObjectName(QStringLiteral("tab1CoursePercentTxt"));
    tab1DailyPercentTxt->setObjectName(QStringLiteral("tab1DailyPercentTxt"));
    mtab1CourseProgress = new QProgressBar(page);
    mtab1DailyProgress = new QProgressBar(page);
    for (QProgressBar* bar : {mtab1CourseProgress, mtab1DailyProgress}) {
        bar->setRange(0, 100);
        bar->setTextVisible(false);
    }
    mWPMTxt = new QLabel(page);
    mGoalWPMTxt = new QLabel(page);
    mWPMTxt->setObjectName(QStringLiteral("mWPMTxt"));
    mGoalWPMTxt->setObjectName(QStringLiteral("mGoalWPMTxt"));
    tab1BeginActivityButton = new QPushButton(tr("Begin"), page);
    tab1BeginActivityButton->setObjectName(QStringLiteral("tab1BeginActivityButton"));
    mChangeCourseButton = new QPushButton(tr("Change Course..."), page);
    mGoalSpeedButton = new QPushButton(tr("Set Goal Speed..."), page);
    mResultsButton = new QPushButton(tr("View Results"), page);
    // Begin is left out because changingToTab switches its default state with the tab.
    for (QPushButton* b : {mChangeCourseButton, mGoalSpeedButton, mResultsButton})
        b->setAutoDefault(false);

    auto* names = new QGridLayout;
    names->addWidget(new QLabel(tr("Theme:"), page), 0, 0);
    names->addWidget(mThemeTxt, 0, 1);
    names->addWidget(new QLabel(tr("Set:"), page), 1, 0);
    names->addWidget(mSetTxt, 1, 1);
    names->addWidget(new QLabel(tr("Course:"), page), 2, 0);
    names->addWidget(mCourseTxt, 2, 1);
    names->setColumnStretch(1, 1);

    auto* progress = new QGridLayout;
    progress->addWidget(new QLabel(tr("Course progress:"), page), 0, 0);
    progress->addWidget(mtab1CourseProgress, 0, 1);
    progress->addWidget(tab1CoursePercentTxt, 0, 2);
    progress->addWidget(new QLabel(tr("Daily recommended activities:"), page), 1, 0);
    progress->addWidget(mtab1DailyProgress, 1, 1);
    progress->addWidget(tab1DailyPercentTxt, 1, 2);
    progress->addWidget(new QLabel(tr("Base reading speed:"), page), 2, 0);
    progress->addWidget(mWPMTxt, 2, 1, 1, 2);
    progress->addWidget(new QLabel(tr("Goal speed:"), page), 3, 0);
    progress->addWidget(mGoalWPMTxt, 3, 1, 1, 2);
    // A fixed minimum keeps the progress bars from changing length as the percent texts grow and
    // shrink.
    progress->setColumnMinimumWidth(2, 50);

    auto* right = new QVBoxLayout;
    right->addWidget(heading(tr("Your Course"), page));
    right->addLayout(names);
    right->addSpacing(6);
    right->addLayout(progress);
    right->addSpacing(6);
    right->addWidget(heading(tr("Your Teacher Says"), page));
    right->addWidget(mtab1MessageTxt, 1);
    auto* courseButtons = new QHBoxLayout;
    courseButtons->addWidget(mChangeCourseButton);
    courseButtons->addWidget(mGoalSpeedButton);
    courseButtons->addWidget(mResultsButton);
    courseButtons->addStretch();
    right->addLayout(courseButtons);

    auto* top = new QHBoxLayout;
    top->addWidget(mCourseTable, 1);
    top->addLayout(right, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(makeTutorialButton(0));
    bottom->addStretch();
    bottom->addWidget(makeQuitButton(0));
    bottom->addWidget(tab1BeginActivityButton);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(top, 1);
    layout->addLayout(bottom);

    // Only a selection made while Course Mode is shown changes the teacher's text here.
    // activityChanged blocks the table's signals and writes the text itself.
    connect(mCourseTable, &QTableWidget::itemSelectionChanged, this, [this] {
        const QList<QTableWidgetItem*> selected = mCourseTable->selectedItems();
        if (mTabView->selectedLabel() == QLatin1String(HomeTabGate::kCourseMode) && !selected.isEmpty())
            updateTeacherTextAtIndex(selected.first()->row());
    });
    // The cell's position is not needed, as the first click of the double click has already
    // selected the row that beginActivityButton reads.
    connect(mCourseTable, &QTableWidget::cellDoubleClicked, this, [this](int, int) { beginActivityButton(); });
    connect(tab1BeginActivityButton, &QPushButton::clicked, this, &WizardPanel::beginActivityButton);
    connect(mChangeCourseButton, &QPushButton::clicked, this, &WizardPanel::changeCourseButton);
    connect(mGoalSpeedButton, &QPushButton::clicked, this, &WizardPanel::setGoalSpeedButton);
    connect(mResultsButton, &QPushButton::clicked, this, &WizardPanel::viewResultsButton);
    return page;
}

QWidget* WizardPanel::buildMenuPage()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    // Counts the buttons placed in the grid, not the grid's rows, and so falls one behind the
    // button number after the results button.
    int row = 0;
    for (int button = 0; button < WizardPresenter::kMenuButtonCount; ++button) {
        auto* b = new QPushButton(tr(kMenuTitles[button]), page);
        b->setObjectName(QStringLiteral("menuButton%1").arg(button + 1));
        b->setAutoDefault(false);
        b->setMinimumWidth(200);
        mMenuButtons[static_cast<std::size_t>(button)] = b;
        connect(b, &QPushButton::clicked, this, [this, button] { menuButton(button); });
        const int image = imageOfButton(button);
        if (image < 0)
            continue; // the results button stands with the speeds
        // The first five go to columns 0 and 1, the next five to columns 2 and 3. Button 7 is
        // placed when the count is 6, so it stands in grid row 1 with its image in column 2 and
        // itself in column 3.
        const int column = row < 5 ? 0 : 2;
        grid->addWidget(mTabView->menuImage(image), row % 5, column);
        grid->addWidget(b, row % 5, column + 1);
        ++row;
    }
    mtab2WPMTxt = new QLabel(page);
    mtab2GoalWPMTxt = new QLabel(page);
    mtab2WPMTxt->setObjectName(QStringLiteral("mtab2WPMTxt"));
    mtab2GoalWPMTxt->setObjectName(QStringLiteral("mtab2GoalWPMTxt"));
    auto* speeds = new QGridLayout;
    speeds->addWidget(new QLabel(tr("Base reading speed:"), page), 0, 0);
    speeds->addWidget(mtab2WPMTxt, 0, 1);
    speeds->addWidget(new QLabel(tr("Goal speed:"), page), 1, 0);
    speeds->addWidget(mtab2GoalWPMTxt, 1, 1);
    // Index 2 is the results button, which the loop above created but did not place. It spans both
    // speed rows.
    speeds->addWidget(mMenuButtons[2], 0, 2, 2, 1);
    speeds->setColumnStretch(1, 1);

    QLabel* explain = mTabView->menuExplainText();
    // The label comes from mTabView; from here on this page is its parent.
    explain->setParent(page);
    explain->setMinimumHeight(60);
    explain->setFrameShape(QFrame::StyledPanel);
    explain->setMargin(8);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(makeTutorialButton(1));
    bottom->addStretch();
    bottom->addWidget(makeQuitButton(1));
    // The activities' rows and the explanation share what the window gives beyond the groups'
    // own heights: the other tabs decide the smallest window, and a stretch of its own would
    // leave a blank band there.
    for (int r = 0; r < 5; ++r) {
        // Column 4 lies beyond the four columns of images and buttons, so the empty items stretch
        // the rows without taking room from them.
        grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), r, 4);
        grid->setRowStretch(r, 1);
    }
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(heading(tr("Choose a training activity"), page));
    layout->addLayout(grid, 2);
    layout->addWidget(explain, 1);
    layout->addLayout(speeds);
    layout->addLayout(bottom);
    return page;
}

QWidget* WizardPanel::buildReadingPage()
{
    auto* page = new QWidget;
    tab3EnterExpertButton = new QPushButton(tr("Enter"), page);
    tab3EnterExpertButton->setObjectName(QStringLiteral("tab3EnterExpertButton"));
    QLabel* explain = mTabView->expertExplainText();
    explain->setParent(page);
    explain->setFrameShape(QFrame::StyledPanel);
    explain->setMargin(8);
    explain->setMinimumWidth(280);
    auto* side = new QVBoxLayout;
    side->addWidget(heading(tr("The Reading Window"), page));
    auto* intro = new QLabel(
        tr("Read your own texts at the speed you set. Point at the picture to learn about each part."), page);
    intro->setWordWrap(true);
    side->addWidget(intro);
    side->addWidget(explain, 1);
    auto* top = new QHBoxLayout;
    // Held at the top so that a tall window does not move the picture down beside its explanation.
    top->addWidget(mTabView->readingPicture(), 0, Qt::AlignTop);
    top->addLayout(side, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(makeTutorialButton(2));
    bottom->addStretch();
    bottom->addWidget(makeQuitButton(2));
    bottom->addWidget(tab3EnterExpertButton);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(top, 1);
    layout->addLayout(bottom);
    connect(tab3EnterExpertButton, &QPushButton::clicked, this, &WizardPanel::enterExpertModeButton);
    return page;
}

QWidget* WizardPanel::buildAdminPage()
{
    auto* page = new QWidget;
    tab4AdminTableView = new QTableWidget(0, 1, page);
    tab4AdminTableView->setObjectName(QStringLiteral("tab4AdminTableView"));
    tab4AdminTableView->setHorizontalHeaderLabels({tr("Administration Tasks")});
    setupTable(tab4AdminTableView);
    tab4AdminMessageTxt = new QLabel(page);
    tab4AdminMessageTxt->setObjectName(QStringLiteral("tab4AdminMessageTxt"));
    tab4AdminMessageTxt->setWordWrap(true);
    tab4AdminMessageTxt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    tab4AdminMessageTxt->setFrameShape(QFrame::StyledPanel);
    tab4AdminMessageTxt->setMargin(8);
    tab4AdminPerformButton = new QPushButton(tr("Perform"), page);
    tab4AdminPerformButton->setObjectName(QStringLiteral("tab4AdminPerformButton"));
    auto* side = new QVBoxLayout;
    side->addWidget(heading(tr("About This Task"), page));
    side->addWidget(tab4AdminMessageTxt, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(tab4AdminTableView, 1);
    top->addLayout(side, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(makeTutorialButton(3));
    bottom->addStretch();
    bottom->addWidget(makeQuitButton(3));
    bottom->addWidget(tab4AdminPerformButton);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(top, 1);
    layout->addLayout(bottom);
    // Unlike the course table's handler this one does not ask which tab is shown, so the help text
    // follows the selection even when it is set from code.
    connect(tab4AdminTableView, &QTableWidget::itemSelectionChanged, this, [this] {
        const QList<QTableWidgetItem*> selected = tab4AdminTableView->selectedItems();
        if (!selected.isEmpty())
            setAdminMessageAtIndex(selected.first()->row());
    });
    connect(tab4AdminTableView, &QTableWidget::cellDoubleClicked, this, [this](int, int) { performFunctionButton(); });
    // Sends the table's key presses through eventFilter before the table sees them.
    tab4AdminTableView->installEventFilter(this);
    connect(tab4AdminPerformButton, &QPushButton::clicked, this, &WizardPanel::performFunctionButton);
    return page;
}

bool WizardPanel::eventFilter(QObject* watched, QEvent* event)
{
    // In a list of one column Home and End would stay on their row: they go to the first and
    // the last task.
    if (watched == tab4AdminTableView && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const int rows = tab4AdminTableView->rowCount();
        // The keypad's Home and End carry KeypadModifier, which is masked out so that they count
        // as plain keys. With Shift, Ctrl or Alt the key goes on to the table, and so does any key
        // while the list is empty, where the last row would come out as -1.
        if ((key->key() == Qt::Key_Home || key->key() == Qt::Key_End) && rows > 0
            && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            const int row = key->key() == Qt::Key_Home ? 0 : rows - 1;
            // Making the cell current also selects its row, which brings up the help text through
            // itemSelectionChanged.
            tab4AdminTableView->setCurrentCell(row, 0);
            tab4AdminTableView->scrollToItem(tab4AdminTableView->item(row, 0));
            // Ends the handling here; otherwise the table would act on the same key again.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void WizardPanel::initializeStartCourse(bool startOnCourse)
{
    // The presenter goes first, since the title, the tab, the activity and the task list below are
    // all read from it.
    mPresenter.initializeStartCourse(startOnCourse);
    mVersionTxt->setText(tr("Version %1").arg(QString::fromStdString(ObjUtils::version())));
    setWindowTitle(QString::fromStdString(mPresenter.windowTitle()));
    mGoDirectlyToExpertChk->setChecked(mPresenter.goDirectlyChecked());
    mTabView->initWithMenuExpertMode();

    const int tab = mTabView->indexOfLabel(QString::fromStdString(mPresenter.initialTab()));
    {
        // The first tab is set silently, so tabChanged neither checks it nor warns. The work that
        // tabChanged would have done follows by hand: mShownTab is set and changingToTab called.
        const QSignalBlocker block(mTabView);
        mTabView->setCurrentIndex(tab);
    }
    mShownTab = tab;
    changingToTab(mTabView->selectedLabel());
    activityChanged(mPresenter.currentActivity());

    // The Admin tab's list, at the remembered row.
    const AdminTaskList& list = mPresenter.taskList();
    tab4AdminTableView->setRowCount(list.count);
    for (int row = 0; row < list.count; ++row) {
        const AdminTaskEntry& entry = list.entries[static_cast<std::size_t>(row)];
        auto* item = new QTableWidgetItem(QString::fromStdString(entry.title));
        // A heading can still be selected like a task; performFunctionButton tells the two apart.
        if (entry.isHeader) {
            QFont f = item->font();
            f.setBold(true);
            item->setFont(f);
        }
        tab4AdminTableView->setItem(row, 0, item);
    }
    const int adminRow = mPresenter.lastAdminRow();
    // Set directly because selectRow gives no signal when the row is already selected, and is not
    // reached when the row is past the end.
    setAdminMessageAtIndex(adminRow);
    // The remembered row may not exist in this list: row 12 in a list of 8 tasks selects nothing.
    if (adminRow < list.count) {
        tab4AdminTableView->selectRow(adminRow);
        tab4AdminTableView->scrollToItem(tab4AdminTableView->item(adminRow, 0));
    }
}

// Blocks until endRun. A loop of its own is needed because hiding a dialog run by QDialog::exec()
// ends that call, whereas here orderOut must be able to hide the panel in the middle of a run.
void WizardPanel::runModal()
{
    QEventLoop loop;
    mLoop = &loop;
    show();
    raise();
    activateWindow();
    loop.exec();
    // The loop lives on this function's stack, so the pointer must not outlast it. endRun and
    // orderFront also take a null pointer to mean that no run is on.
    mLoop = nullptr;
    hide();
}

void WizardPanel::endRun()
{
    // quit() only asks the loop to stop; the current handler still finishes, and then runModal
    // hides the panel. Without a run there is nobody else to hide it.
    if (mLoop)
        mLoop->quit();
    else
        hide();
}

void WizardPanel::orderOut()
{
    hide();
}

void WizardPanel::orderFront()
{
    // Without a run the panel stays hidden, so an action that ends with orderFront does not open
    // it on its own.
    if (!mLoop)
        return;
    show();
    raise();
    activateWindow();
}

void WizardPanel::cleanup()
{
    // Reads the tab and the selection from the widgets, so it belongs before the run ends. With no
    // task selected, row 0 is stored.
    const QList<QTableWidgetItem*> selected = tab4AdminTableView->selectedItems();
    mPresenter.cleanup(mTabView->selectedLabel().toStdString(), selected.isEmpty() ? 0 : selected.first()->row());
}

// Rebuilds the whole Course Mode tab around the activity at the index: names, rows with their
// marks, progress and teacher's text. An index outside the rows, such as -1, leaves nothing
// selected.
void WizardPanel::activityChanged(int index)
{
    mSetTxt->setText(QString::fromStdString(mPresenter.setLabel()));
    mThemeTxt->setText(QString::fromStdString(mPresenter.themeLabel()));
    mCourseTxt->setText(QString::fromStdString(mPresenter.courseLabel()));
    const int rows = mPresenter.courseRowCount();
    // Keeps the clearing and selecting below from setting off the selection handler, which would
    // rewrite the teacher's text from passing states. The last line of this function writes it
    // once.
    const QSignalBlocker block(mCourseTable);
    mCourseTable->clearContents();
    mCourseTable->setRowCount(rows);
    const QIcon done(WizardArt::image("check2"));
    const QIcon notDone(WizardArt::image("checkbox"));
    for (int row = 0; row < rows; ++row) {
        auto* mark = new QTableWidgetItem(mPresenter.courseRowDone(row) ? done : notDone, QString());
        mark->setTextAlignment(Qt::AlignCenter);
        mCourseTable->setItem(row, 0, mark);
        mCourseTable->setItem(row, 1, new QTableWidgetItem(QString::fromStdString(mPresenter.courseRowTitle(row))));
    }
    mCourseTable->clearSelection();
    if (index >= 0 && index < rows) {
        mCourseTable->selectRow(index);
        mCourseTable->scrollToItem(mCourseTable->item(index, 1));
    }
    // Begin needs both a row and a runner. setActivityRunner makes the same test, because the rows
    // and the runner may arrive in either order.
    tab1BeginActivityButton->setEnabled(rows > 0 && mCourseMode.hasActivities());
    updatePercent();
    updateTeacherTextAtIndex(index);
}

void WizardPanel::updatePercent()
{
    const double course = mPresenter.coursePercent();
    const double daily = mPresenter.dailyPercent();
    tab1CoursePercentTxt->setText(QString::fromStdString(WizardPresenter::percentText(course)));
    // The cast cuts off decimals, so adding a half first rounds to the nearest whole: 42.6 becomes
    // 43.1 and shows as 43, while 42.4 becomes 42.9 and shows as 42.
    mtab1CourseProgress->setValue(static_cast<int>(course + 0.5));
    tab1DailyPercentTxt->setText(QString::fromStdString(WizardPresenter::percentText(daily)));
    mtab1DailyProgress->setValue(static_cast<int>(daily + 0.5));
}

void WizardPanel::updateTeacherTextAtIndex(int index)
{
    QString text = QString::fromStdString(mPresenter.teacherText(index));
    // Texts that end their lines with carriage returns get line feeds.
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    mtab1MessageTxt->setPlainText(text);
}

// Course Mode and Menu Mode have separate labels for the same two speeds. Both pairs are written
// together, so neither tab shows an older value than the other.
void WizardPanel::updatedPersonalBRS()
{
    const QString base = QString::fromStdString(mPresenter.baseSpeedText());
    const QString goal = QString::fromStdString(mPresenter.goalSpeedText());
    mWPMTxt->setText(base);
    mtab2WPMTxt->setText(base);
    mGoalWPMTxt->setText(goal);
    mtab2GoalWPMTxt->setText(goal);
}

bool WizardPanel::validateTabChange(const QString& label, bool warn) const
{
    return mPresenter.validateTabChange(label.toStdString(), warn);
}

void WizardPanel::tabChanged(int index)
{
    // The signal comes after the tab widget has switched, so a refused change has to be taken
    // back. Going from tab 0 to a refused tab 3 leaves mShownTab at 0, and that tab is shown
    // again.
    if (!validateTabChange(mTabView->tabText(index), true)) {
        // Without the block, going back would call tabChanged again for the old tab.
        const QSignalBlocker block(mTabView);
        mTabView->setCurrentIndex(mShownTab);
        return;
    }
    // Moves on only after the check has passed, so it always names a tab that can be returned to.
    mShownTab = index;
    changingToTab(mTabView->tabText(index));
}

void WizardPanel::changingToTab(const QString& label)
{
    // All three are cleared first, so that Enter cannot press the main button of a tab that is no
    // longer shown. The branches below then make at most one of them the default.
    for (QPushButton* b : {tab1BeginActivityButton, tab3EnterExpertButton, tab4AdminPerformButton}) {
        b->setDefault(false);
        b->setAutoDefault(false);
    }
    // A disabled button does not answer its shortcut, which is how the shared Ctrl+L reaches the
    // shown tab's button alone.
    for (int tab = 0; tab < 4; ++tab)
        mQuitButtons[static_cast<std::size_t>(tab)]->setEnabled(tab == mTabView->indexOfLabel(label));
    if (label == QLatin1String(HomeTabGate::kCourseMode)) {
        tab1BeginActivityButton->setDefault(true);
        updatedPersonalBRS();
    } else if (label == QLatin1String(HomeTabGate::kMenuMode)) {
        // Menu Mode gets no default button here, only fresh speeds.
        updatedPersonalBRS();
    } else if (label == QLatin1String(HomeTabGate::kReadingMode)) {
        tab3EnterExpertButton->setDefault(true);
    } else if (label == QLatin1String(HomeTabGate::kAdmin)) {
        tab4AdminPerformButton->setDefault(true);
        tab4AdminTableView->viewport()->update();
    }
}

// The panel is application-modal and would block input to other windows while visible, so it steps
// aside for the presenter's call. The presenter's answer tells whether the speeds need to be read
// again.
void WizardPanel::menuButton(int button)
{
    orderOut();
    const bool refresh = mPresenter.postMenuButton(button);
    orderFront();
    if (refresh)
        updatedPersonalBRS();
}

// The presenter is told to quit before the state is saved, and the loop is stopped last.
// StartupScreenButton keeps the same order with its own request.
void WizardPanel::QuitButton()
{
    mPresenter.quit();
    cleanup();
    endRun();
}

void WizardPanel::HelpButton()
{
    ObjUtilsQt::displayHelp();
}

void WizardPanel::StartupScreenButton()
{
    mPresenter.leaveForStartupScreen();
    cleanup();
    endRun();
}

// Sends the presenter no request of its own: saving the state and ending the run is all that is
// done here.
void WizardPanel::enterExpertModeButton()
{
    cleanup();
    endRun();
}

void WizardPanel::goDirectlyToExpertChk()
{
    // The presenter's answer decides the tick, not the click, so a click it does not accept is
    // undone by the setChecked below.
    const bool shown = mPresenter.goDirectlyClicked(mGoDirectlyToExpertChk->isChecked());
    const QSignalBlocker block(mGoDirectlyToExpertChk);
    mGoDirectlyToExpertChk->setChecked(shown);
}

void WizardPanel::installActivityPanels(TimedReadTestPanel* selfPacedTest, DrillSessionInfoPanel* sessionInfo,
    TimedScreenTestPanel* pacedRunner, std::function<GameBasePanel*(int)> games)
{
    // Taken apart in the reverse order of use: mCourseMode lets go of the runner, then the runner
    // goes, and only then are the dialogs it refers to replaced. Another order would leave a
    // pointer or reference to a destroyed object when this is called a second time.
    mCourseMode.setActivities(nullptr);
    mActivityRunner.reset();
    // The reading tips panel is this window's own; the other panels come from the caller. The
    // games function is moved, so the parameter must not be used after this.
    mActivityDialogs = std::make_unique<CourseActivityDialogs>(
        CourseActivityDialogs::Panels {mReadingTipsPanel, selfPacedTest, sessionInfo, pacedRunner, std::move(games)});
    mActivityRunner = std::make_unique<CourseActivityRunner>(*mActivityDialogs);
    setActivityRunner(mActivityRunner.get());
}

// Takes a plain pointer and does not become the owner, so the activities must outlive their use
// here or be replaced first.
void WizardPanel::setActivityRunner(CourseActivities* activities)
{
    mCourseMode.setActivities(activities);
    tab1BeginActivityButton->setEnabled(mPresenter.courseRowCount() > 0 && mCourseMode.hasActivities());
}

void WizardPanel::beginActivityButton()
{
    const QList<QTableWidgetItem*> selected = mCourseTable->selectedItems();
    // -1 tells mCourseMode that no row is selected.
    mCourseMode.beginActivityButton(selected.isEmpty() ? -1 : selected.first()->row());
}

// An index outside the table is ignored and the selection stays as it was. Signals are not blocked
// here, so in Course Mode a newly selected row also brings up its teacher's text.
void WizardPanel::selectRow(int index)
{
    if (index < 0 || index >= mCourseTable->rowCount())
        return;
    mCourseTable->selectRow(index);
    mCourseTable->scrollToItem(mCourseTable->item(index, 1));
}

void WizardPanel::changeCourseButton()
{
    mCourseMode.changeCourseButton();
}

// Asks for a course and waits for the answer. A dialog result of 0 gives nullopt, so the caller
// can tell a cancelled choice from a made one; otherwise the three names are read from the panel
// after it has closed.
std::optional<CourseModeView::CourseChoice> WizardPanel::chooseCourse()
{
    mSelectCoursePanel->initialize();
    mSelectCoursePanel->exec();
    mSelectCoursePanel->hide();
    if (!mSelectCoursePanel->result())
        return std::nullopt;
    return CourseChoice {
        mSelectCoursePanel->courseThemeName(), mSelectCoursePanel->courseSetName(), mSelectCoursePanel->courseName()};
}

void WizardPanel::setGoalSpeedButton()
{
    mCourseMode.setGoalSpeedButton();
}

// The dialog's result is not read here. The speed labels change only when updatedPersonalBRS runs.
void WizardPanel::runGoalDialog()
{
    mSetGoalPanel->initialize();
    mSetGoalPanel->exec();
    mSetGoalPanel->hide();
}

void WizardPanel::viewResultsButton()
{
    mCourseMode.viewTestResultsButton();
}

void WizardPanel::performFunctionButton()
{
    const QList<QTableWidgetItem*> selected = tab4AdminTableView->selectedItems();
    if (selected.isEmpty())
        return;
    const int row = selected.first()->row();
    // A heading's row is passed on without hiding the panel; only real tasks take the hide and
    // show around the call below. Double clicks come here as well, so headings do arrive.
    if (mPresenter.isAdminHeading(row)) {
        mPresenter.performAdminRow(row);
        return;
    }
    orderOut();
    mPresenter.performAdminRow(row);
    orderFront();
}

// initializeStartCourse calls this before comparing the remembered row with the list's length, so
// adminHelpText can be asked for a row past the end.
void WizardPanel::setAdminMessageAtIndex(int row)
{
    tab4AdminMessageTxt->setText(QString::fromStdString(mPresenter.adminHelpText(row)));
}
