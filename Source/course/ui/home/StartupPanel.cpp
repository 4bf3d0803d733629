/*
 * Offers four ways of working and two help pages. initialize loads the check box and refreshes the
 * mode buttons before the panel is shown. Choosing a mode records it through StartupPresenter and
 * closes the dialog, while the help buttons and the check box leave it open.
 */
#include "course/ui/home/StartupPanel.h"

#include "core/files/HelpPageNames.h"
#include "core/ui/files/ObjUtilsQt.h"
#include "course/home/StartupPresenter.h"
#include "course/ui/home/StartupView.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

StartupPanel::StartupPanel(QWidget* parent)
    : QDialog(parent)
    , mView(new StartupView(this))
    , mShowAtStartup(new QCheckBox(tr("Show this screen at start-up"), this))
    , mVideoButton(new QPushButton(tr("Watch the Introduction"), this))
    , mSpeedReading101Button(new QPushButton(tr("Speed Reading 101"), this))
{
    setObjectName(QStringLiteral("StartupPanel"));
    setWindowTitle(tr("Welcome"));
    setModal(true);
    mShowAtStartup->setObjectName(QStringLiteral("mShowAtStartup"));
    // Return does not press a help button, even one that has the focus.
    for (QPushButton* b : {mVideoButton, mSpeedReading101Button})
        b->setAutoDefault(false);

    auto* title = new QLabel(tr("How would you like to work?"), this);
    QFont f = title->font();
    f.setPointSizeF(f.pointSizeF() * 1.5);
    f.setBold(true);
    title->setFont(f);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(mShowAtStartup);
    bottom->addStretch();
    bottom->addWidget(mVideoButton);
    bottom->addWidget(mSpeedReading101Button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title, 0, Qt::AlignHCenter);
    layout->addWidget(mView);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The view numbers its buttons from 1; each lambda copies its own number.
    for (int button = 1; button <= 4; ++button)
        connect(mView->modeButton(button), &QPushButton::clicked, this, [this, button] { modeButton(button); });
    // The clicked signal is not sent by setChecked, so loading the box in initialize does not
    // write the setting back.
    connect(mShowAtStartup, &QCheckBox::clicked, this, &StartupPanel::showAtStartup);
    connect(
        mVideoButton, &QPushButton::clicked, this, [] { ObjUtilsQt::openHelpPage(HelpPageNames::kStartupTutorial); });
    connect(mSpeedReading101Button, &QPushButton::clicked, this,
        [] { ObjUtilsQt::openHelpPage(HelpPageNames::kSpeedReading101); });
}

void StartupPanel::initialize()
{
    mShowAtStartup->setChecked(StartupPresenter::showAtStartup());
    mView->updateButtons();
}

void StartupPanel::showAtStartup()
{
    // Passed on at each click, so the setting does not depend on how the panel is closed.
    StartupPresenter::setShowAtStartup(mShowAtStartup->isChecked());
}

void StartupPanel::modeButton(int button)
{
    // Recorded before accept, so the choice is already made when the dialog's run ends.
    StartupPresenter::chooseButton(button);
    accept();
}
