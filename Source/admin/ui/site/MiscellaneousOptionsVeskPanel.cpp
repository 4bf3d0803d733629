/*
 * Runs a modal dialog over four switches and the test font, and saves them when OK is pressed. The
 * presenter holds the working record: initialize() fills it from GlobalOptions, a toggled switch
 * or a newly chosen font changes it, and OKButton() has it combined with the stored options and
 * saved. The dialog can be run many times, so initialize() must come before each showing, or the
 * edits of the last run would still be there. The Cancel button and reject() both end in
 * CancelButton(), which saves nothing.
 */
#include "admin/ui/site/MiscellaneousOptionsVeskPanel.h"

#include "admin/site/MiscellaneousOptionsPresenter.h"
#include "admin/ui/site/SiteFontPanel.h"
#include "admin/ui/users/AdminPanelSupport.h"
#include "core/settings/GlobalOptions.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// makeSwitch() may be called from the initializer list because the QDialog base, which becomes the
// parent of the check boxes, is already built by then.
MiscellaneousOptionsVeskPanel::MiscellaneousOptionsVeskPanel(QWidget* parent)
    : QDialog(parent)
    , mPresenter(std::make_unique<MiscellaneousOptionsPresenter>())
    , mLockoutTestStories(makeSwitch("mLockoutTestStories",
          tr("Lock out loading comprehension test stories from the File menu"), &MiscRec::lockoutCompStories))
    , mForceCourseInOrder(makeSwitch(
          "mForceCourseInOrder", tr("Course activities must be done in order"), &MiscRec::forceCourseInOrder))
    , mForceCourseCompletion(makeSwitch("mForceCourseCompletion",
          tr("Course activities must be completed before moving on"), &MiscRec::forceCourseCompletion))
    , mHideBackToQuizButton(makeSwitch("mHideBackToQuizButton",
          tr("Hide the button that returns from the story to the quiz"), &MiscRec::hideBackToQuizButton))
    , mFontText(new QLabel(this))
    , mSetFontButton(new QPushButton(tr("Set Font..."), this))
    , mCancelButton(new QPushButton(tr("Cancel"), this))
    , mOKButton(new QPushButton(tr("OK"), this))
{
    setObjectName(QStringLiteral("MiscellaneousOptionsVeskPanel"));
    setWindowTitle(tr("Options"));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(12);
    auto* group = new QGroupBox(tr("Tests and course"), this);
    auto* box = new QVBoxLayout(group);
    for (QCheckBox* check : {mLockoutTestStories, mForceCourseInOrder, mForceCourseCompletion, mHideBackToQuizButton})
        box->addWidget(check);
    layout->addWidget(group);

    SiteFontPanel::addFontRow(layout, mFontText, mSetFontButton, this);

    mOKButton->setObjectName(QStringLiteral("mOKButton"));
    mCancelButton->setObjectName(QStringLiteral("mCancelButton"));
    AdminPanelSupport::addButtonRow(layout, {mCancelButton, mOKButton});
    // Ties the dialog to the size hint of its layout: the user cannot resize it, and it adapts
    // when a font description of another length is shown.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(mSetFontButton, &QPushButton::clicked, this, &MiscellaneousOptionsVeskPanel::SetFontButton);
    connect(mOKButton, &QPushButton::clicked, this, &MiscellaneousOptionsVeskPanel::OKButton);
    connect(mCancelButton, &QPushButton::clicked, this, &MiscellaneousOptionsVeskPanel::CancelButton);
}

MiscellaneousOptionsVeskPanel::~MiscellaneousOptionsVeskPanel() = default;

// The member pointer ties the check box to one field of the record, so the same lambda serves all
// four switches.
QCheckBox* MiscellaneousOptionsVeskPanel::makeSwitch(
    const char* objectName, const QString& text, std::uint32_t MiscRec::*field)
{
    auto* check = new QCheckBox(text, this);
    check->setObjectName(QLatin1String(objectName));
    connect(check, &QCheckBox::toggled, this, [this, field](bool on) { mPresenter->setSwitch(field, on); });
    return check;
}

void MiscellaneousOptionsVeskPanel::initialize()
{
    MiscRec stored;
    GlobalOptions::instance().getMiscValues(stored);
    mPresenter->initialize(stored);
    const MiscRec& rec = mPresenter->record();
    const std::pair<QCheckBox*, std::uint32_t> values[] = {
        {mLockoutTestStories, rec.lockoutCompStories},
        {mForceCourseInOrder, rec.forceCourseInOrder},
        {mForceCourseCompletion, rec.forceCourseCompletion},
        {mHideBackToQuizButton, rec.hideBackToQuizButton},
    };
    for (const auto& [check, value] : values) {
        // Without the blocker setChecked() would emit toggled and send the shown value back
        // through setSwitch(). Any nonzero value counts as on: a field of 2 ticks the box, and
        // showing it does not touch the record.
        const QSignalBlocker block(check);
        check->setChecked(value != 0);
    }
    mFontText->setText(SiteFontPanel::describe(*mPresenter));
    mOKButton->setFocus();
}

void MiscellaneousOptionsVeskPanel::SetFontButton()
{
    // m_fontPanel is passed by reference, so the font dialog made on the first call is kept for
    // the next ones. The label changes only when a font was chosen.
    if (SiteFontPanel::SetFontButton(this, m_fontPanel, *mPresenter))
        mFontText->setText(SiteFontPanel::describe(*mPresenter));
}

void MiscellaneousOptionsVeskPanel::OKButton()
{
    // Reads the stored options again at this moment, as the base for the options this dialog does
    // not show.
    MiscRec stored;
    GlobalOptions::instance().getMiscValues(stored);
    GlobalOptions::instance().saveMiscValues(mPresenter->veskOKButton(stored));
    SiteFontPanel::close(m_fontPanel);
    accept();
}

void MiscellaneousOptionsVeskPanel::CancelButton()
{
    SiteFontPanel::close(m_fontPanel);
    // The base class is named on purpose: a plain reject() would reach the override below, which
    // calls this method again without end.
    QDialog::reject();
}

void MiscellaneousOptionsVeskPanel::reject()
{
    CancelButton();
}
