/*
 * Shows one tip at a time from TipOfTheDayPresenter, which holds the position and the text. Call
 * initialize before showing the panel: it loads the stored tip, sets the box and places the
 * window. Next and Previous move the presenter first and then copy its text to the view.
 */
#include "course/ui/home/TipOfTheDayPanel.h"

#include "core/ui/files/ObjUtilsQt.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QVBoxLayout>

TipOfTheDayPanel::TipOfTheDayPanel(QWidget* parent)
    : QDialog(parent)
    , mTextView(new QTextEdit(this))
    , mShowTipRadio(new QCheckBox(tr("Show tips at start-up"), this))
    , mPreviousButton(new QPushButton(tr("Previous"), this))
    , mNextButton(new QPushButton(tr("Next"), this))
    , mOKButton(new QPushButton(tr("OK"), this))
{
    setObjectName(QStringLiteral("TipOfTheDayPanel"));
    setWindowTitle(tr("Tip of the Day"));
    setModal(true);
    mTextView->setObjectName(QStringLiteral("mTextView"));
    mTextView->setReadOnly(true);
    mTextView->setFixedSize(380, 120);
    mShowTipRadio->setObjectName(QStringLiteral("mShowTipRadio"));
    mOKButton->setDefault(true);
    // With auto-default off, Enter presses OK even while Previous or Next has the focus.
    mPreviousButton->setAutoDefault(false);
    mNextButton->setAutoDefault(false);

    auto* title = new QLabel(tr("Did you know...?"), this);
    QFont f = title->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    title->setFont(f);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(mShowTipRadio);
    buttons->addStretch();
    buttons->addWidget(mPreviousButton);
    buttons->addWidget(mNextButton);
    buttons->addWidget(mOKButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(mTextView);
    layout->addLayout(buttons);
    // The dialog keeps to its layout's size hint and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(mNextButton, &QPushButton::clicked, this, &TipOfTheDayPanel::NextButton);
    connect(mPreviousButton, &QPushButton::clicked, this, &TipOfTheDayPanel::PreviousButton);
    connect(mOKButton, &QPushButton::clicked, this, &TipOfTheDayPanel::OKButton);
}

void TipOfTheDayPanel::initialize(const QRect& frame)
{
    mTextView->setFont(ObjUtilsQt::fontWithName("Helvetica", 12));
    mPresenter.initialize();
    showTip();
    mShowTipRadio->setChecked(mPresenter.showAtStartup());
    // The size must be settled before the move, which centres by width() and height(). A panel of
    // 400 by 200 on a frame at (100, 100) of 800 by 600 goes to (300, 300).
    adjustSize();
    QRect area = frame;
    if (area.isEmpty())
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            area = screen->availableGeometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

void TipOfTheDayPanel::showTip()
{
    mTextView->setPlainText(QString::fromStdString(mPresenter.text()));
}

void TipOfTheDayPanel::NextButton()
{
    mPresenter.next();
    showTip();
}

void TipOfTheDayPanel::PreviousButton()
{
    mPresenter.previous();
    showTip();
}

void TipOfTheDayPanel::OKButton()
{
    // The tick is handed over only here; closing the dialog by Escape leaves it unsaved.
    mPresenter.ok(mShowTipRadio->isChecked());
    accept();
}
