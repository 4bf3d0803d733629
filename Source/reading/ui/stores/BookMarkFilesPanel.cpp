/*
 * Shows two linked lists, files above and the selected file's bookmarks below, for opening a text
 * at a bookmark or for removing bookmarks. The presenter holds the data and both selected rows. A
 * user's selection is passed to it, and the widgets below are then refreshed in a chain: showLists
 * calls showNames, which calls showButtons. Call initialize before each run; after a loading run,
 * canceled and filePathAndPosition give the caller the outcome.
 */
#include "reading/ui/stores/BookMarkFilesPanel.h"

#include "reading/stores/BookMarkFilesPresenter.h"
#include "reading/stores/BookMarks.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

BookMarkFilesPanel::BookMarkFilesPanel(Purpose purpose, QWidget* parent)
    : BookMarkFilesPanel(
        purpose, [] { return BookMarks::forCurrentUser(); }, parent)
{
}

BookMarkFilesPanel::BookMarkFilesPanel(Purpose purpose, std::function<BookMarks()> open, QWidget* parent)
    : QDialog(parent)
    , mPurpose(purpose)
    , mPresenter(std::make_unique<BookMarkFilesPresenter>(std::move(open)))
    , mFilePathView(new QListWidget(this))
    , mBookmarkView(new QListWidget(this))
    , mRemoveAllButton(new QPushButton(tr("Remove All"), this))
    , mRemoveSelectedButton(new QPushButton(tr("Remove Selected"), this))
    , mCancelButton(new QPushButton(tr("Cancel"), this))
    , mOkButton(new QPushButton(tr("OK"), this))
{
    const bool removing = purpose == Purpose::Remove;
    setObjectName(removing ? QStringLiteral("RemoveBookMarkPanel") : QStringLiteral("LoadAndGotoBookMarkPanel"));
    setWindowTitle(removing ? tr("Remove Bookmarks") : tr("Open Text at Bookmark"));
    setModal(true);
    mFilePathView->setMinimumSize(460, 140);
    mBookmarkView->setMinimumSize(460, 140);
    mOkButton->setDefault(true);
    // A button hidden explicitly stays hidden when the dialog is shown, so a loading dialog offers
    // no removal.
    mRemoveAllButton->setVisible(removing);
    mRemoveSelectedButton->setVisible(removing);

    auto* removeRow = new QHBoxLayout;
    removeRow->addStretch(1);
    removeRow->addWidget(mRemoveAllButton);
    removeRow->addWidget(mRemoveSelectedButton);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(mCancelButton);
    buttons->addWidget(mOkButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Texts:"), this));
    layout->addWidget(mFilePathView, 1);
    layout->addWidget(new QLabel(tr("Bookmarks:"), this));
    layout->addWidget(mBookmarkView, 1);
    if (removing)
        layout->addLayout(removeRow);
    layout->addLayout(buttons);

    connect(mFilePathView, &QListWidget::itemSelectionChanged, this, [this] {
        // An emptied selection is not passed on: the presenter keeps its file, and the bookmarks
        // shown still belong to it.
        if (mFilePathView->selectedItems().isEmpty())
            return;
        mPresenter->selectFileRow(mFilePathView->currentRow());
        showNames();
    });
    connect(mBookmarkView, &QListWidget::itemSelectionChanged, this, [this] {
        // The current row can outlast the selection, for example after a Ctrl-click deselects the
        // item, so the selection is checked first and -1 stands for no bookmark.
        mPresenter->selectNameRow(mBookmarkView->selectedItems().isEmpty() ? -1 : mBookmarkView->currentRow());
        showButtons();
    });
    // A double-click counts as OK only when loading. When removing, it would save the removals and
    // close the dialog.
    if (!removing)
        connect(mBookmarkView, &QListWidget::itemDoubleClicked, this, &BookMarkFilesPanel::OKButton);
    connect(mRemoveAllButton, &QPushButton::clicked, this, &BookMarkFilesPanel::RemoveAllBookmarksButton);
    connect(mRemoveSelectedButton, &QPushButton::clicked, this, &BookMarkFilesPanel::RemoveSelectedBookmarksButton);
    connect(mCancelButton, &QPushButton::clicked, this, &BookMarkFilesPanel::CancelButton);
    connect(mOkButton, &QPushButton::clicked, this, &BookMarkFilesPanel::OKButton);
}

BookMarkFilesPanel::~BookMarkFilesPanel() = default;

bool BookMarkFilesPanel::initialize()
{
    mPresenter->initialize();
    showLists();
    return mPresenter->hasBookMarks();
}

void BookMarkFilesPanel::showLists()
{
    {
        // Clearing and refilling move the selection. Unblocked, those changes would reach
        // selectFileRow and overwrite the presenter's row before it is read below.
        const QSignalBlocker blocker(mFilePathView);
        mFilePathView->clear();
        for (const std::string& file : mPresenter->files())
            mFilePathView->addItem(QString::fromStdString(file));
        mFilePathView->setCurrentRow(mPresenter->selectedFileRow());
    }
    // There is no current item when the list is empty or the row is -1.
    if (QListWidgetItem* item = mFilePathView->currentItem())
        mFilePathView->scrollToItem(item);
    // The blocked signals didn't refresh the bookmarks, so it is done here.
    showNames();
}

void BookMarkFilesPanel::showNames()
{
    {
        // Blocked for the same reason as in showLists: clearing would otherwise send selectNameRow
        // a -1 and lose the presenter's selected bookmark. The buttons are therefore refreshed by
        // hand at the end.
        const QSignalBlocker blocker(mBookmarkView);
        mBookmarkView->clear();
        for (const std::string& name : mPresenter->names())
            mBookmarkView->addItem(QString::fromStdString(name));
        mBookmarkView->setCurrentRow(mPresenter->selectedNameRow());
    }
    if (QListWidgetItem* item = mBookmarkView->currentItem())
        mBookmarkView->scrollToItem(item);
    showButtons();
}

void BookMarkFilesPanel::showButtons()
{
    // Removing: OK saves what is left, with or without a selection.
    mOkButton->setEnabled(mPurpose == Purpose::Remove || mPresenter->okEnabled());
    mRemoveSelectedButton->setEnabled(mPresenter->okEnabled());
    // Remove All needs only a selected file, not a bookmark; a row below 0 means no file.
    mRemoveAllButton->setEnabled(mPresenter->selectedFileRow() >= 0);
}

void BookMarkFilesPanel::OKButton()
{
    if (mPurpose == Purpose::Remove) {
        if (!mPresenter->saveChanges())
            return; // reported by the store; the removals are still shown, so the user may retry
        accept();
        return;
    }
    // Checked again because a double-click arrives here directly, without passing through the OK
    // button and its disabled state.
    if (!mPresenter->okEnabled())
        return;
    mPresenter->ok();
    accept();
}

void BookMarkFilesPanel::CancelButton()
{
    mPresenter->cancel();
    reject();
}

void BookMarkFilesPanel::RemoveAllBookmarksButton()
{
    mPresenter->removeAll();
    // Both lists are rebuilt, and the rows to select come from the presenter after the removal.
    // Nothing is saved until OK calls saveChanges.
    showLists();
}

void BookMarkFilesPanel::RemoveSelectedBookmarksButton()
{
    mPresenter->removeSelected();
    showLists();
}

bool BookMarkFilesPanel::canceled() const
{
    return mPresenter->canceled();
}

std::optional<std::pair<std::string, std::int32_t>> BookMarkFilesPanel::filePathAndPosition() const
{
    return mPresenter->filePathAndPosition();
}
