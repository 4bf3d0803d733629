#include "admin/ui/site/SiteFontPanel.h"

#include "admin/site/MiscellaneousOptionsPresenter.h"
#include "core/ui/files/ObjUtilsQt.h"
#include "platform/text/MacRoman.h"

#include <QBoxLayout>
#include <QFontDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace SiteFontPanel {

void addFontRow(QBoxLayout* layout, QLabel* fontText, QPushButton* setFontButton, QWidget* parent)
{
    auto* fontGroup = new QGroupBox(QObject::tr("Font of test texts and reading tips"), parent);
    auto* fontRow = new QHBoxLayout(fontGroup);
    fontText->setObjectName(QStringLiteral("mFontText"));
    setFontButton->setObjectName(QStringLiteral("mSetFontButton"));
    setFontButton->setAutoDefault(false);
    fontRow->addWidget(fontText, 1);
    fontRow->addWidget(setFontButton);
    layout->addWidget(fontGroup);
}

bool SetFontButton(QWidget* parent, QFontDialog*& panel, MiscellaneousOptionsPresenter& presenter)
{
    if (!panel) {
        panel = new QFontDialog(parent);
        panel->setObjectName(QStringLiteral("m_fontPanel"));
        panel->setWindowTitle(QObject::tr("Test Font"));
    }
    // The font given when the dialog opened stays the one the choice is made from.
    const QFont m_nsFont
        = ObjUtilsQt::fontWithName(platform::macRomanToUtf8(presenter.fontName()), double(presenter.fontSize()));
    panel->setCurrentFont(m_nsFont);
    if (panel->exec() != QDialog::Accepted)
        return false;
    const QFont chosen = panel->selectedFont();
    presenter.changeFont(storedNameOf(chosen).toStdString(), chosen.pointSizeF());
    return true;
}

QString storedNameOf(const QFont& font)
{
    // Without the foundry: a name is looked up among fontconfig's families, which know none.
    const QString family = ObjUtilsQt::familyName(font);
    const QString style = font.styleName();
    if (style.isEmpty() || style.compare(QLatin1String("Regular"), Qt::CaseInsensitive) == 0
        || style.compare(QLatin1String("Book"), Qt::CaseInsensitive) == 0)
        return family;
    return family + QLatin1Char(' ') + style;
}

QString describe(const MiscellaneousOptionsPresenter& presenter)
{
    // The stored name is a PostScript name ("ArialMT"): the administrator reads the family and
    // style of the face the texts are drawn in.
    const QFont drawn
        = ObjUtilsQt::chooserFont(platform::macRomanToUtf8(presenter.fontName()), double(presenter.fontSize()));
    return QObject::tr("%1, %2 pt").arg(storedNameOf(drawn)).arg(presenter.fontSize());
}

void close(QFontDialog* panel)
{
    if (panel && panel->isVisible())
        panel->reject();
}

} // namespace SiteFontPanel
