/*
 * Lists the bookmarks of one text and lets the user pick one, with the choice held in a presenter
 * rather than in the widgets. initializeWithFilePath fills presenter and list for a path,
 * selection changes report the row, and OKButton or CancelButton settles the result before the
 * dialog closes. After that the caller reads canceled and position, which both ask the presenter.
 */
#include "reading/ui/stores/GotoBookMarkPanel.h"

#include "reading/stores/BookMarks.h"
#include "reading/stores/GotoBookMarkPresenter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

// Hands over a function instead of an opened BookMarks, which leaves the opening to the presenter.
GotoBookMarkPanel::GotoBookMarkPanel(QWidget* parent)
    : GotoBookMarkPanel([] { return BookMarks::forCurrentUser(); }, parent)
{
}

GotoBookMarkPanel::GotoBookMarkPanel(std::function<BookMarks()> open, QWidget* parent)
    : QDialog(parent)
    , mPresenter(std::make_unique<GotoBookMarkPresenter>(std::move(open)))
    , mBookmarkView(new QListWidget(this))
    , mCancelButton(new QPushButton(tr("Cancel"), this))
    , mOkButton(new QPushButton(tr("OK"), this))
{
    setObjectName(QStringLiteral("GotoBookMarkPanel"));
    setWindowTitle(tr("Go To Bookmark"));
    setModal(true);
    mBookmarkView->setMinimumSize(300, 200);
    mOkButton->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(mCancelButton);
    buttons->addWidget(mOkButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Bookmarks of this text:"), this));
    layout->addWidget(mBookmarkView, 1);
    layout->addLayout(buttons);
    connect(mBookmarkView, &QListWidget::itemSelectionChanged, this, [this] {
        // With nothing selected the presenter gets -1, even if the list still has a current row.
        mPresenter->selectRow(mBookmarkView->selectedItems().isEmpty() ? -1 : mBookmarkView->currentRow());
        mOkButton->setEnabled(mPresenter->okEnabled());
    });
    connect(mBookmarkView, &QListWidget::itemDoubleClicked, this, &GotoBookMarkPanel::OKButton);
    connect(mCancelButton, &QPushButton::clicked, this, &GotoBookMarkPanel::CancelButton);
    connect(mOkButton, &QPushButton::clicked, this, &GotoBookMarkPanel::OKButton);
}

GotoBookMarkPanel::~GotoBookMarkPanel() = default;

void GotoBookMarkPanel::initializeWithFilePath(const std::string& path)
{
    mPresenter->initializeWithFilePath(path);
    {
        // Clearing a list with a selection would report -1 to the presenter before selectedRow is
        // read below, and the row to preselect could be lost. The OK button is therefore set by
        // hand after the block.
        const QSignalBlocker blocker(mBookmarkView);
        mBookmarkView->clear();
        for (const std::string& name : mPresenter->names())
            mBookmarkView->addItem(QString::fromStdString(name));
        mBookmarkView->setCurrentRow(mPresenter->selectedRow());
    }
    if (QListWidgetItem* item = mBookmarkView->currentItem())
        mBookmarkView->scrollToItem(item);
    mOkButton->setEnabled(mPresenter->okEnabled());
}

void GotoBookMarkPanel::OKButton()
{
    // A double click arrives here without passing the button, so the button's disabled state does
    // not cover it.
    if (!mPresenter->okEnabled())
        return;
    // The presenter takes the choice before accept ends the dialog, so a caller that reads
    // position afterwards finds it settled.
    mPresenter->ok();
    accept();
}

void GotoBookMarkPanel::CancelButton()
{
    mPresenter->cancel();
    reject();
}

bool GotoBookMarkPanel::canceled() const
{
    return mPresenter->canceled();
}

std::optional<std::int32_t> GotoBookMarkPanel::position(std::int64_t textLength) const
{
    return mPresenter->position(textLength);
}
