/*
 * Edits the site-wide options held in a MiscRec: a column of switches, a daily number and a font.
 * initialize reads the stored record into the presenter and shows it. After that each change goes
 * to the presenter's copy, and the global options are written only by OKButton. A table of
 * switches ties each check box to its field in the record, so loading and connecting them are
 * plain loops. One switch governs another: whether users must log on decides whether new users may
 * be added at logon.
 */
#include "admin/ui/site/MiscellaneousOptionsPanel.h"

#include "admin/site/MiscellaneousOptionsPresenter.h"
#include "admin/ui/site/SiteFontPanel.h"
#include "admin/ui/users/AdminPanelSupport.h"
#include "core/settings/GlobalOptions.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// One check box to be made: the field it edits, its object name and its label. The label is plain
// text marked with QT_TR_NOOP and is translated when the box is built.
struct SwitchRow {
    // A pointer to a member, so the row names a field without needing a record; it is applied
    // later as rec.*field.
    std::uint32_t MiscRec::*field;
    const char* objectName;
    const char* text;
};

} // namespace

MiscellaneousOptionsPanel::MiscellaneousOptionsPanel(QWidget* parent)
    : QDialog(parent)
    , mPresenter(std::make_unique<MiscellaneousOptionsPresenter>())
    , mDailyRecommendedEdit(new QLineEdit(this))
    , mFontText(new QLabel(this))
    , mSetFontButton(new QPushButton(tr("Set Font..."), this))
    , mCancelButton(new QPushButton(tr("Cancel"), this))
    , mOKButton(new QPushButton(tr("OK"), this))
{
    setObjectName(QStringLiteral("MiscellaneousOptionsPanel"));
    setWindowTitle(tr("Site Options"));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(12);
    layout->addWidget(AdminPanelSupport::makeDescription(
        tr("These options apply to every user of this computer from the moment they are saved."), this));

    // Makes a titled group and records each box with its field in mSwitches. The group's layout is
    // returned so that more can be added below the switches, as is done with the daily number.
    const auto addGroup = [&](const QString& title, std::initializer_list<SwitchRow> rows) {
        auto* group = new QGroupBox(title, this);
        auto* box = new QVBoxLayout(group);
        box->setSpacing(6);
        for (const SwitchRow& row : rows) {
            auto* check = new QCheckBox(tr(row.text), group);
            check->setObjectName(QLatin1String(row.objectName));
            box->addWidget(check);
            mSwitches.emplace_back(row.field, check);
        }
        layout->addWidget(group);
        return box;
    };
    addGroup(tr("Lockouts"),
        {{&MiscRec::lockoutCompStories, "mLockoutTestStories",
             QT_TR_NOOP("Lock out loading comprehension test stories from the File menu")},
            {&MiscRec::lockoutWizardScreen, "mForceStartupWizard",
                QT_TR_NOOP("Always show the home window at start-up")},
            {&MiscRec::lockoutMenuMode, "mLockoutMenuMode", QT_TR_NOOP("Lock out the menu mode of the home window")},
            {&MiscRec::lockoutExpertMode, "mLockoutExpertMode",
                QT_TR_NOOP("Lock out the reading mode of the home window")},
            {&MiscRec::allowManualOverride, "mAllowManualOverride",
                QT_TR_NOOP("Allow users to override the speed of drills by hand")}});
    addGroup(tr("Logons"),
        {{&MiscRec::forceUsersToLogon, "mForceUsersToLogon", QT_TR_NOOP("Users must log on")},
            {&MiscRec::addUserFromLogonScreen, "mAllowNewUsersToCreated",
                QT_TR_NOOP("New users may be added from the logon dialog")}});
    QVBoxLayout* course = addGroup(tr("Course and tests"),
        {{&MiscRec::forceCourseInOrder, "mForceCourseInOrder", QT_TR_NOOP("Course activities must be done in order")},
            {&MiscRec::forceCourseCompletion, "mForceCourseCompletion",
                QT_TR_NOOP("Course activities must be completed before moving on")},
            {&MiscRec::hideBackToQuizButton, "mHideBackToQuizButton",
                QT_TR_NOOP("Hide the button that returns from the story to the quiz")}});
    // These lookups must come after the groups are built. Before that mSwitches has no such rows,
    // checkBox would return null and the style call below would dereference it.
    mForceUsersToLogon = checkBox(&MiscRec::forceUsersToLogon);
    mAllowNewUsersToCreated = checkBox(&MiscRec::addUserFromLogonScreen);
    // The second row is indented under the first: it only applies while users must log on.
    mAllowNewUsersToCreated->setStyleSheet(QStringLiteral("QCheckBox { margin-left: 20px; }"));

    mDailyRecommendedEdit->setObjectName(QStringLiteral("mDailyRecommendedEdit"));
    mDailyRecommendedEdit->setMaximumWidth(60);
    // Six characters hold at most 999999, which fits the 32-bit number that textDidEnd gives back.
    mDailyRecommendedEdit->setMaxLength(6);
    auto* daily = new QFormLayout;
    daily->addRow(tr("Recommended activities a day (1 to 20):"), mDailyRecommendedEdit);
    course->addLayout(daily);

    SiteFontPanel::addFontRow(layout, mFontText, mSetFontButton, this);

    mOKButton->setObjectName(QStringLiteral("mOKButton"));
    mCancelButton->setObjectName(QStringLiteral("mCancelButton"));
    AdminPanelSupport::addButtonRow(layout, {mCancelButton, mOKButton});
    // The dialog keeps to the size its contents ask for, so it follows a longer or shorter font
    // description and cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The logon switch has its own slot because it also affects a second box; the rest only set
    // their field. The field is copied into the lambda under a new name, because the loop variable
    // is gone by the time the box is toggled.
    for (const auto& [field, check] : mSwitches) {
        if (check == mForceUsersToLogon)
            connect(check, &QCheckBox::toggled, this, &MiscellaneousOptionsPanel::ForceUsersToLogin);
        else
            connect(check, &QCheckBox::toggled, this, [this, f = field](bool on) { mPresenter->setSwitch(f, on); });
    }
    connect(mDailyRecommendedEdit, &QLineEdit::editingFinished, this, &MiscellaneousOptionsPanel::textDidEnd);
    connect(mSetFontButton, &QPushButton::clicked, this, &MiscellaneousOptionsPanel::SetFontButton);
    connect(mOKButton, &QPushButton::clicked, this, &MiscellaneousOptionsPanel::OKButton);
    connect(mCancelButton, &QPushButton::clicked, this, &MiscellaneousOptionsPanel::CancelButton);
}

MiscellaneousOptionsPanel::~MiscellaneousOptionsPanel() = default;

// Searches the rows in the order they were added and gives null for a field that has no check box.
QCheckBox* MiscellaneousOptionsPanel::checkBox(std::uint32_t MiscRec::*field) const
{
    for (const auto& [f, check] : mSwitches)
        if (f == field)
            return check;
    return nullptr;
}

// The widgets are filled from the presenter's record and not from the stored one, so they show
// whatever the presenter made of it. Because the record is read again on each call, changes
// dropped by an earlier Cancel do not come back.
void MiscellaneousOptionsPanel::initialize()
{
    MiscRec stored;
    GlobalOptions::instance().getMiscValues(stored);
    mPresenter->initialize(stored);
    const MiscRec& rec = mPresenter->record();
    for (const auto& [field, check] : mSwitches) {
        // setChecked sends toggled when the state changes. Unblocked, it would write back into the
        // record that this loop is still reading.
        const QSignalBlocker block(check);
        // The fields are 32-bit numbers used as switches, so any value other than 0 shows as
        // checked.
        check->setChecked(rec.*field != 0);
    }
    mAllowNewUsersToCreated->setEnabled(mPresenter->addUserFromLogonEnabled());
    mDailyRecommendedEdit->setText(QString::number(rec.dailyRecommendedActivities));
    showFont();
    mOKButton->setFocus();
}

// The presenter is told first, as it decides what becomes of the dependent switch. The second box
// is then set from the record with its signals blocked, so that showing the value does not count
// as a change by the user.
void MiscellaneousOptionsPanel::ForceUsersToLogin(bool checked)
{
    mPresenter->ForceUsersToLogin(checked);
    const QSignalBlocker block(mAllowNewUsersToCreated);
    mAllowNewUsersToCreated->setChecked(mPresenter->record().addUserFromLogonScreen != 0);
    mAllowNewUsersToCreated->setEnabled(mPresenter->addUserFromLogonEnabled());
}

// Runs when the field loses focus or Enter is pressed. The text is replaced by the number the
// presenter settled on, so the user sees the value that will be used.
void MiscellaneousOptionsPanel::textDidEnd()
{
    const std::int32_t daily = mPresenter->textDidEnd(mDailyRecommendedEdit->text().toStdString());
    mDailyRecommendedEdit->setText(QString::number(daily));
}

// The font panel pointer is handed over here and closed by both OK and Cancel, so the panel does
// not stay behind when the dialog closes.
void MiscellaneousOptionsPanel::SetFontButton()
{
    if (SiteFontPanel::SetFontButton(this, m_fontPanel, *mPresenter))
        showFont();
}

void MiscellaneousOptionsPanel::showFont()
{
    mFontText->setText(SiteFontPanel::describe(*mPresenter));
}

// The daily text is passed once more, so a number still being typed counts even if editingFinished
// has not been sent. The record that comes back is the one saved.
void MiscellaneousOptionsPanel::OKButton()
{
    const MiscRec rec = mPresenter->OKButton(mDailyRecommendedEdit->text().toStdString());
    GlobalOptions::instance().saveMiscValues(rec);
    SiteFontPanel::close(m_fontPanel);
    accept();
}

// Until OK the changes live only in the presenter, so there is nothing to undo in the global
// options. The base class's reject is named because the override below calls this method.
void MiscellaneousOptionsPanel::CancelButton()
{
    SiteFontPanel::close(m_fontPanel);
    QDialog::reject();
}

// Escape and the close box take the same way out as the Cancel button, so the font panel is closed
// for them too.
void MiscellaneousOptionsPanel::reject()
{
    CancelButton();
}
