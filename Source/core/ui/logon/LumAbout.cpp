/*
 * Shows the logo, program name and version in a window of its own. The constructor lays out empty
 * labels and sets up Escape; initalize then fills them, and has to run before programName and
 * versionLine have anything to return.
 */
#include "core/ui/logon/LumAbout.h"

#include "core/control/LumVersion.h"
#include "core/files/ObjUtils.h"

#include <QFont>
#include <QKeySequence>
#include <QLabel>
#include <QPixmap>
#include <QShortcut>
#include <QVBoxLayout>

LumAbout::LumAbout(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , mLogoView(new QLabel(this))
    , mNameStr(new QLabel(this))
    , mVersionStr(new QLabel(this))
{
    setObjectName(QStringLiteral("LumAbout"));
    mLogoView->setObjectName(QStringLiteral("mLogoView"));
    mNameStr->setObjectName(QStringLiteral("mNameStr"));
    mVersionStr->setObjectName(QStringLiteral("mVersionStr"));
    for (QLabel* label : {mLogoView, mNameStr, mVersionStr})
        label->setAlignment(Qt::AlignCenter);
    QFont nameFont(QStringLiteral("Helvetica"), 18);
    nameFont.setBold(true);
    mNameStr->setFont(nameFont);

    auto* layout = new QVBoxLayout(this);
    // The window follows the size of its contents and cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(32, 24, 32, 24);
    layout->setSpacing(10);
    layout->addWidget(mLogoView);
    layout->addWidget(mNameStr);
    layout->addWidget(mVersionStr);

    // A plain QWidget, unlike a QDialog, does nothing on Escape, hence the shortcut. Closing hides
    // the window without deleting it, so it can be shown again.
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

void LumAbout::initalize()
{
    const QString name = QString::fromStdString(LumVersion::lumVersionString());
    setWindowTitle(name);
    mNameStr->setText(name);
    const QString edition = QString::fromStdString(LumVersion::lumEditionString());
    const QString version = QString::fromStdString(ObjUtils::version());
    // Both values go in with one arg call, so a percent sign and digit inside the edition text
    // would not be taken for a placeholder.
    mVersionStr->setText(QStringLiteral("%1, Version: %2").arg(edition, version));
    mVersionStr->setFont(QFont(QStringLiteral("Helvetica"), 12));
    mLogoView->setPixmap(QPixmap(QString::fromStdString(ObjUtils::internalPath() + LumVersion::logo())));
    adjustSize();
}

QString LumAbout::programName() const
{
    return mNameStr->text();
}

QString LumAbout::versionLine() const
{
    return mVersionStr->text();
}
