/*
 * Shows a list of e-books and passes the user's choice to a presenter that holds the list, the
 * chosen row and the result. initialize loads the folder and fills the table, selection changes
 * report the row and update the OK button, and OKButton or CancelButton settles the result before
 * the dialog closes. The caller then reads filePath. Table rows and list indexes are the same
 * numbers, so the table must stay unsorted.
 */
#include "reading/ui/text/LoadEBooksPanel.h"

#include "core/files/ObjUtils.h"
#include "reading/text/LoadEBooksPresenter.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

LoadEBooksPanel::LoadEBooksPanel(QWidget* parent)
    : QDialog(parent)
    , mPresenter(std::make_unique<LoadEBooksPresenter>())
    , mEBookTableView(new QTableWidget(0, 2, this))
    , mOKButton(new QPushButton(tr("OK"), this))
    , mCancelButton(new QPushButton(tr("Cancel"), this))
{
    setObjectName(QStringLiteral("LoadEBooksPanel"));
    setWindowTitle(tr("Load eBook"));
    setModal(true);
    mEBookTableView->setObjectName(QStringLiteral("mEBookTableView"));
    mEBookTableView->setHorizontalHeaderLabels({tr("Title"), tr("Topic")});
    // The untranslated column name sits beside the translated caption, so a column can be
    // identified whatever the interface language.
    mEBookTableView->horizontalHeaderItem(0)->setData(Qt::UserRole, QStringLiteral("Title"));
    mEBookTableView->horizontalHeaderItem(1)->setData(Qt::UserRole, QStringLiteral("Topic"));
    mEBookTableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    mEBookTableView->setSelectionMode(QAbstractItemView::SingleSelection);
    mEBookTableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mEBookTableView->verticalHeader()->hide();
    mEBookTableView->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    mEBookTableView->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    mEBookTableView->setAlternatingRowColors(true);
    mEBookTableView->setMinimumSize(520, 320);
    mOKButton->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(mCancelButton);
    buttons->addWidget(mOKButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Choose a book to read:"), this));
    layout->addWidget(mEBookTableView, 1);
    layout->addLayout(buttons);

    connect(mEBookTableView, &QTableWidget::itemSelectionChanged, this, [this] {
        const auto rows = mEBookTableView->selectionModel()->selectedRows();
        // No selected row is reported as -1, which clears the choice in the presenter.
        mPresenter->selectRow(rows.isEmpty() ? -1 : rows.front().row());
        mOKButton->setEnabled(mPresenter->okEnabled());
    });
    connect(mEBookTableView, &QTableWidget::cellDoubleClicked, this, [this] {
        // A double click does not go through the OK button, so its disabled state has to be
        // checked here.
        if (mPresenter->okEnabled())
            OKButton();
    });
    connect(mOKButton, &QPushButton::clicked, this, &LoadEBooksPanel::OKButton);
    connect(mCancelButton, &QPushButton::clicked, this, &LoadEBooksPanel::CancelButton);
}

LoadEBooksPanel::~LoadEBooksPanel() = default;

void LoadEBooksPanel::initialize()
{
    // The folder is joined by plain concatenation, so externalPath has to end in a slash.
    mPresenter->initialize(ObjUtils::externalPath() + "eBooks/");
    showList();
}

// Copies the presenter's list into the table, then its chosen row, then its OK state.
void LoadEBooksPanel::showList()
{
    // Held to the end of the method: otherwise clearing and refilling could report a changed
    // selection to the presenter before its chosen row is read below. The OK button is set by hand
    // for the same reason.
    const QSignalBlocker quiet(mEBookTableView);
    const auto& books = mPresenter->list();
    // Empties the cells but keeps the header items with their captions and user data, which
    // clear() would delete.
    mEBookTableView->clearContents();
    mEBookTableView->setRowCount(static_cast<int>(books.size()));
    for (int row = 0; row < static_cast<int>(books.size()); ++row) {
        const EBookEntry& book = books[static_cast<std::size_t>(row)];
        mEBookTableView->setItem(row, 0, new QTableWidgetItem(QString::fromStdString(book.title)));
        mEBookTableView->setItem(row, 1, new QTableWidgetItem(QString::fromStdString(book.topic)));
    }
    const int row = mPresenter->selectedRow();
    // A negative row means that no book is chosen, and then there is no item to scroll to.
    if (row >= 0) {
        mEBookTableView->selectRow(row);
        mEBookTableView->scrollToItem(mEBookTableView->item(row, 0));
    }
    mOKButton->setEnabled(mPresenter->okEnabled());
}

// Makes no test of its own: the button is disabled and the double click filtered while no book is
// chosen. Another caller has to check okEnabled first.
void LoadEBooksPanel::OKButton()
{
    mPresenter->ok();
    accept();
}

void LoadEBooksPanel::CancelButton()
{
    mPresenter->cancel();
    // The qualified name is needed because this class overrides reject to call CancelButton; a
    // plain reject() would call back here without end. Through that override Escape also reaches
    // the presenter's cancel.
    QDialog::reject();
}

// Meant for use after the dialog has closed; the presenter sets the flag and returns the path
// together.
std::string LoadEBooksPanel::filePath(bool& canceled) const
{
    return mPresenter->filePath(canceled);
}
