/*
 * Shows the agreement text and records whether it was accepted. The constructor builds the widgets
 * and initialize must run before the dialog is shown, since it supplies the text and the title.
 * The two button handlers store the answer and then end the dialog, after which accepted() can be
 * read.
 */
#include "core/ui/logon/LicenseAgreementPanel.h"

#include "core/control/LumVersion.h"
#include "core/messages/DisplayKeys.h"
#include "platform/text/StringTables.h"

#include <QDialogButtonBox>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

LicenseAgreementPanel::LicenseAgreementPanel(QWidget* parent)
    : QDialog(parent)
    , mTextView(new QTextEdit(this))
{
    setObjectName(QStringLiteral("LicenseAgreementPanel"));
    setModal(true);
    resize(560, 460);
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(tr("Please read the agreement below. To use the program, you must accept it."), this);
    heading->setWordWrap(true);
    layout->addWidget(heading);

    mTextView->setReadOnly(true);
    mTextView->setObjectName(QStringLiteral("mTextView"));
    layout->addWidget(mTextView, 1);

    auto* buttons = new QDialogButtonBox(this);
    mDeclineButton = buttons->addButton(tr("Decline"), QDialogButtonBox::RejectRole);
    mAcceptButton = buttons->addButton(tr("Accept"), QDialogButtonBox::AcceptRole);
    mAcceptButton->setDefault(true);
    layout->addWidget(buttons);

    // The clicks go to the panel's own handlers, not straight to accept and reject, so that the
    // answer is stored before the dialog ends.
    connect(mAcceptButton, &QPushButton::clicked, this, &LicenseAgreementPanel::AcceptButton);
    connect(mDeclineButton, &QPushButton::clicked, this, &LicenseAgreementPanel::DeclineButton);
}

void LicenseAgreementPanel::initialize()
{
    setWindowTitle(QString::fromStdString(LumVersion::lumVersionString()));
    mTextView->setFont(QFont(QStringLiteral("Helvetica"), 12));
    mTextView->setPlainText(QString::fromStdString(
        platform::StringTables::instance().text(DisplayKeys::kTable, DisplayKeys::kLicenseAgreement)));
    mTextView->moveCursor(QTextCursor::Start);
    // Escape and the close box reach QDialog::reject without passing DeclineButton; clearing the
    // answer here makes them count as a refusal, also when the panel is used again.
    m_bAccept = false;
}

QString LicenseAgreementPanel::agreementText() const
{
    return mTextView->toPlainText();
}

void LicenseAgreementPanel::AcceptButton()
{
    m_bAccept = true;
    accept();
}

void LicenseAgreementPanel::DeclineButton()
{
    m_bAccept = false;
    reject();
}
