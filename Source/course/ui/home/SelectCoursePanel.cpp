/*
 * Shows three dependent menus whose contents and selection come from the presenter. A pick in the
 * theme or set menu goes to the presenter, and showPresenter then refills all three menus, so the
 * widgets hold no choice of their own. initialize has to run before the dialog is shown;
 * afterwards result tells whether OK closed it, and the name getters read the presenter.
 */
#include "course/ui/home/SelectCoursePanel.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Adding to an empty box makes its first item current, so the index is set after the items; -1
// leaves nothing selected. Signals stay blocked so that listeners see no half-filled box.
void fill(QComboBox* box, const std::vector<std::string>& items, int selected)
{
    const QSignalBlocker block(box);
    box->clear();
    for (const std::string& item : items)
        box->addItem(QString::fromStdString(item));
    box->setCurrentIndex(selected);
    box->setEnabled(!items.empty());
}

} // namespace

SelectCoursePanel::SelectCoursePanel(QWidget* parent)
    : QDialog(parent)
    , mThemeMenu(new QComboBox(this))
    , mSetMenu(new QComboBox(this))
    , mCourseMenu(new QComboBox(this))
    , mCancelButton(new QPushButton(tr("Cancel"), this))
    , mOKButton(new QPushButton(tr("OK"), this))
{
    setObjectName(QStringLiteral("SelectCoursePanel"));
    setWindowTitle(tr("Change Course"));
    setModal(true);
    mThemeMenu->setObjectName(QStringLiteral("mThemeMenu"));
    mSetMenu->setObjectName(QStringLiteral("mSetMenu"));
    mCourseMenu->setObjectName(QStringLiteral("mCourseMenu"));
    for (QComboBox* box : {mThemeMenu, mSetMenu, mCourseMenu})
        box->setMinimumWidth(260);
    mOKButton->setDefault(true);
    mCancelButton->setAutoDefault(false);

    auto* intro = new QLabel(tr("Choose a theme, a set and a course:"), this);
    auto* form = new QFormLayout;
    form->addRow(tr("Theme:"), mThemeMenu);
    form->addRow(tr("Set:"), mSetMenu);
    form->addRow(tr("Course:"), mCourseMenu);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(mCancelButton);
    buttons->addWidget(mOKButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The activated signal comes only from a user's pick, so refilling the menus in code does not
    // call these handlers again.
    connect(mThemeMenu, &QComboBox::activated, this, &SelectCoursePanel::CourseThemeMenu);
    connect(mSetMenu, &QComboBox::activated, this, &SelectCoursePanel::CourseSetMenu);
    connect(mCourseMenu, &QComboBox::activated, this, [this](int index) { mPresenter.selectCourse(index); });
    connect(mOKButton, &QPushButton::clicked, this, &SelectCoursePanel::OKButton);
    connect(mCancelButton, &QPushButton::clicked, this, &SelectCoursePanel::CancelButton);
}

void SelectCoursePanel::initialize()
{
    // Cleared so that a panel used a second time does not report the previous OK.
    m_bResult = false;
    mPresenter.initialize();
    showPresenter();
    mOKButton->setEnabled(!mPresenter.courses().empty());
}

void SelectCoursePanel::showPresenter()
{
    fill(mThemeMenu, mPresenter.themes(), mPresenter.themeIndex());
    fill(mSetMenu, mPresenter.setLabels(), mPresenter.setIndex());
    fill(mCourseMenu, mPresenter.courses(), mPresenter.courseIndex());
    mOKButton->setEnabled(!mPresenter.courses().empty());
}

void SelectCoursePanel::CourseThemeMenu()
{
    mPresenter.selectTheme(mThemeMenu->currentIndex());
    showPresenter();
}

void SelectCoursePanel::CourseSetMenu()
{
    mPresenter.selectSet(mSetMenu->currentIndex());
    showPresenter();
}

void SelectCoursePanel::OKButton()
{
    // With no course chosen, OK does nothing and the dialog stays open.
    if (mPresenter.courseName().empty())
        return;
    m_bResult = true;
    accept();
}

void SelectCoursePanel::CancelButton()
{
    m_bResult = false;
    // The base version is named because this class's reject calls CancelButton; an unqualified
    // call would recurse without end.
    QDialog::reject();
}
