/*
 * Shows load progress in a modal dialog and keeps the program responsive from inside a running
 * loop. begin opens the dialog, advance moves the bar and handles waiting events, and its false
 * result tells the loader to stop; end closes the dialog and is also run by begin and the
 * destructor.
 */
#include "reading/ui/text/TextLoadProgressDialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressDialog>
#include <QWidget>

namespace {

// The bar counts whole steps, so a fraction of 0.25 is shown as 250 of 1000.
constexpr int kSteps = 1000;

} // namespace

TextLoadProgressDialog::TextLoadProgressDialog(QWidget* parent)
    : mParent(parent)
{
}

TextLoadProgressDialog::~TextLoadProgressDialog()
{
    end();
}

void TextLoadProgressDialog::begin(const std::string& message)
{
    // Closes a dialog left from an earlier load, so that two are not open at once.
    end();
    mDialog = new QProgressDialog(mParent);
    auto* label = new QLabel(QString::fromStdString(message), mDialog);
    label->setWordWrap(true); // the note on logon loads is a sentence, not a title
    mDialog->setLabel(label);
    mDialog->setCancelButtonText(QCoreApplication::translate("TextLoad", "Cancel"));
    mDialog->setRange(0, kSteps);
    mDialog->setWindowTitle(QCoreApplication::translate("TextLoad", "Opening"));
    mDialog->setWindowModality(Qt::ApplicationModal);
    // With the Qt defaults the dialog would reset and hide itself on reaching the last step; here
    // end decides when it goes.
    mDialog->setAutoClose(false);
    mDialog->setAutoReset(false);
    mDialog->setMinimumDuration(0);
    mDialog->setMinimumWidth(420);
    mDialog->setValue(0);
    mDialog->show();
    QCoreApplication::processEvents();
}

bool TextLoadProgressDialog::advance(double fraction)
{
    if (!mDialog)
        return false;
    mDialog->setValue(static_cast<int>(fraction * kSteps));
    QCoreApplication::processEvents();
    // Tested again because the events just handled may have destroyed the dialog, for instance
    // with its parent; the QPointer is then null and the load is told to stop.
    return mDialog && !mDialog->wasCanceled();
}

void TextLoadProgressDialog::end()
{
    if (mDialog) {
        mDialog->hide();
        // Deleted later rather than at once, since the dialog's own events may still be on the
        // call stack. Clearing the pointer below makes a second end do nothing.
        mDialog->deleteLater();
    }
    mDialog = nullptr;
}

QProgressDialog* TextLoadProgressDialog::dialog() const
{
    return mDialog;
}
