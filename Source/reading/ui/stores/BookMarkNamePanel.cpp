/*
 * Asks for a bookmark name and hands it to the presenter, whose answer decides whether an alert
 * appears and whether the dialog closes. Call initializeWithFilePath before each run: it gives the
 * presenter the path and position that the name will belong to.
 */
#include "reading/ui/stores/BookMarkNamePanel.h"

#include "core/messages/LumAlert.h"
#include "reading/stores/BookMarkNamePresenter.h"
#include "reading/stores/BookMarks.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

BookMarkNamePanel::BookMarkNamePanel(QWidget* parent)
    : BookMarkNamePanel([] { return BookMarks::forCurrentUser(); }, parent)
{
}

BookMarkNamePanel::BookMarkNamePanel(std::function<BookMarks()> open, QWidget* parent)
    : QDialog(parent)
    , mPresenter(std::make_unique<BookMarkNamePresenter>(std::move(open)))
    , mSetNameEdit(new QLineEdit(this))
    , mCancelButton(new QPushButton(tr("Cancel"), this))
    , mOkButton(new QPushButton(tr("OK"), this))
{
    setObjectName(QStringLiteral("BookMarkNamePanel"));
    setWindowTitle(tr("Set Bookmark"));
    setModal(true);
    mSetNameEdit->setMinimumWidth(300);
    mOkButton->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(mCancelButton);
    buttons->addWidget(mOkButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Bookmark name:"), this));
    layout->addWidget(mSetNameEdit);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    connect(mCancelButton, &QPushButton::clicked, this, &BookMarkNamePanel::CancelButton);
    connect(mOkButton, &QPushButton::clicked, this, &BookMarkNamePanel::OKButton);
}

BookMarkNamePanel::~BookMarkNamePanel() = default;

void BookMarkNamePanel::initializeWithFilePath(const std::string& path, std::int32_t position)
{
    mPresenter->initializeWithFilePath(path, position);
    // The panel can be run again, so the last name is cleared. Focus set while the dialog is still
    // hidden takes effect once it is shown.
    mSetNameEdit->clear();
    mSetNameEdit->setFocus();
}

void BookMarkNamePanel::OKButton()
{
    const BookMarkNamePresenter::Answer answer = mPresenter->ok(mSetNameEdit->text().toStdString());
    // The alert and the closing are independent: a null key means no alert, and without close the
    // dialog stays open with the typed name for another try.
    if (answer.alertKey != nullptr)
        LumAlert::errorMessage(answer.alertKey, 0, 1, answer.values);
    if (answer.close)
        accept();
}

void BookMarkNamePanel::CancelButton()
{
    // The presenter needs no call here, as it receives the name only in OKButton.
    reject();
}
