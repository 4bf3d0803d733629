/*
 * Builds the about window in two steps: the constructor lays out two empty labels, and initalize,
 * which must be called before the window is of use, fills in title, version line and logo.
 */
#include "core/ui/LumAbout.h"

#include "core/control/LumVersion.h"
#include "core/files/ObjUtils.h"

#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

LumAbout::LumAbout(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , mVersionStr(new QLabel(this))
    , mLogoView(new QLabel(this))
{
    setObjectName(QStringLiteral("LumAbout"));
    auto* layout = new QVBoxLayout(this);
    mLogoView->setAlignment(Qt::AlignCenter);
    mVersionStr->setAlignment(Qt::AlignCenter);
    mVersionStr->setObjectName(QStringLiteral("mVersionStr"));
    mLogoView->setObjectName(QStringLiteral("mLogoView"));
    layout->addWidget(mLogoView);
    layout->addWidget(mVersionStr);
    layout->setContentsMargins(24, 24, 24, 24);
}

void LumAbout::initalize()
{
    setWindowTitle(QString::fromStdString(LumVersion::lumVersionString()));
    QString edition = QString::fromStdString(LumVersion::lumEditionString());
    QString version = QString::fromStdString(ObjUtils::version());
    // Both values go into one arg call, so a "%2" inside the edition text would not be taken for a
    // placeholder.
    mVersionStr->setText(QStringLiteral("%1, Version: %2").arg(edition, version));
    mVersionStr->setFont(QFont(QStringLiteral("Helvetica"), 12));
    QPixmap logo(QString::fromStdString(ObjUtils::internalPath() + LumVersion::logo()));
    mLogoView->setPixmap(logo);
    // Comes last, because the size depends on the text, font and logo just set.
    adjustSize();
}

QString LumAbout::versionLine() const
{
    return mVersionStr->text();
}
