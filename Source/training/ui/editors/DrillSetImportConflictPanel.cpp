/*
 * Shows a report of the sets an import would replace and records whether the user goes on. The
 * caller runs initializeBuf() first, then the dialog, and reads canceled() afterwards; the answer
 * is kept in the panel as well as in the dialog's result code.
 */
#include "training/ui/editors/DrillSetImportConflictPanel.h"

#include "core/ui/sets/SetPanelSupport.h"
#include "training/editors/EditorText.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

DrillSetImportConflictPanel::DrillSetImportConflictPanel(QWidget* parent)
    : QDialog(parent)
    , mTextView(new QPlainTextEdit(this))
    , mDoneButton(new QPushButton(tr("Continue"), this))
    , mCancelButton(new QPushButton(tr("Cancel"), this))
{
    setObjectName(QStringLiteral("DrillSetImportConflictPanel"));
    setWindowTitle(tr("Drill Set Import"));
    setModal(true);
    resize(520, 360);
    mTextView->setObjectName(QStringLiteral("mTextView"));
    mTextView->setReadOnly(true);
    auto* note = new QLabel(tr("Importing this drill set replaces sets that exist already:"), this);
    note->setWordWrap(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(mCancelButton);
    buttons->addWidget(mDoneButton);
    mDoneButton->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note);
    layout->addWidget(mTextView, 1);
    layout->addLayout(buttons);
    connect(mDoneButton, &QPushButton::clicked, this, &DrillSetImportConflictPanel::DoneButton);
    connect(mCancelButton, &QPushButton::clicked, this, &DrillSetImportConflictPanel::CancelButton);
}

void DrillSetImportConflictPanel::initializeBuf(const std::string& report)
{
    // The panel is reused, so a Cancel from the previous run would otherwise still be reported.
    m_bCancel = false;
    mTextView->setFont(QFont(QStringLiteral("Helvetica"), 16));
    mTextView->setPlainText(SetPanelSupport::toQString(EditorText::viewTextOfUtf8(report))); // its lines end in CR
    // Puts the focus on Continue and not in the text, so the keyboard can answer at once.
    mDoneButton->setFocus();
}

void DrillSetImportConflictPanel::DoneButton()
{
    m_bCancel = false;
    done(QDialog::Accepted);
}

void DrillSetImportConflictPanel::CancelButton()
{
    // Set before done(), which ends the modal run, after which the caller may read it. Calling
    // reject() here instead would lead straight back to this method.
    m_bCancel = true;
    done(QDialog::Rejected);
}
