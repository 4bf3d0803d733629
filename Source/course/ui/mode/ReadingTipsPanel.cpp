/*
 * Shows a Mac Roman text read-only in a modal dialog with a Done button. The constructor builds
 * the controls once, and initializeWithBuffer then sets font and text before each run, so one
 * panel can serve many texts.
 */
#include "course/ui/mode/ReadingTipsPanel.h"

#include "core/records/MiscRec.h"
#include "core/settings/GlobalOptions.h"
#include "core/ui/files/ObjUtilsQt.h"
#include "platform/text/MacRoman.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include <cstring>

ReadingTipsPanel::ReadingTipsPanel(QWidget* parent)
    : QDialog(parent)
    , mTextView(new QTextEdit(this))
    , mDoneButton(new QPushButton(tr("Done"), this))
{
    setObjectName(QStringLiteral("ReadingTipsPanel"));
    setWindowTitle(tr("Reading Tips"));
    setModal(true);
    mTextView->setObjectName(QStringLiteral("mTextView"));
    mTextView->setReadOnly(true);
    mTextView->setMinimumSize(520, 380);
    mDoneButton->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(mDoneButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mTextView);
    layout->addLayout(buttons);
    connect(mDoneButton, &QPushButton::clicked, this, &ReadingTipsPanel::DoneButton);
}

void ReadingTipsPanel::initializeWithBuffer(const platform::MacRomanText& text)
{
    MiscRec misc;
    GlobalOptions::instance().getMiscValues(misc);
    const std::string fontName = platform::macRomanToUtf8(misc.fontName.text());
    // A stored size of zero or less falls back to 12, since Qt needs a positive font size.
    mTextView->setFont(ObjUtilsQt::fontWithName(fontName, misc.fontSize > 0 ? misc.fontSize : 12));
    // The text ends at a NUL, as the file's C string did.
    const platform::MacRomanText upToNul(std::string_view(text.bytes()).substr(0, text.bytes().find('\0')));
    // With no NUL in the text, find gives npos and substr keeps everything. The cut is made on the
    // raw bytes, before the conversion to UTF-8.
    QString shown = QString::fromStdString(platform::macRomanToUtf8(upToNul));
    // The CR LF pairs must go first: replacing single CRs first would turn each pair into two line
    // breaks.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    mTextView->setPlainText(shown);
    // Puts the cursor at the top, so that a long text opens at its beginning.
    mTextView->moveCursor(QTextCursor::Start);
}

void ReadingTipsPanel::DoneButton()
{
    // Ends the exec loop of the caller.
    accept();
}
