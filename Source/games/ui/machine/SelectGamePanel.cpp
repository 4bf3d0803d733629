/*
 * Shows the games as a one-column table and passes what the user does to the presenter. Each
 * change of the table's selection sends the row to mPresenter, and the two buttons tell it of the
 * choice before they close the dialog. The caller runs initialize() before showing the sheet and
 * reads game() afterwards.
 */
#include "games/ui/machine/SelectGamePanel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

SelectGamePanel::SelectGamePanel(QWidget* parent)
    : QDialog(parent)
    , mGameTableView(new QTableWidget(SelectGamePresenter::kRowCount, 1, this))
    , mSelectGameButton(new QPushButton(tr("Play"), this))
    , mDoneButton(new QPushButton(tr("Done"), this))
{
    setObjectName(QStringLiteral("SelectGamePanel"));
    setWindowTitle(tr("Eye-Training Games"));
    setModal(true);

    mGameTableView->setObjectName(QStringLiteral("mGameTableView"));
    mGameTableView->horizontalHeader()->hide();
    mGameTableView->verticalHeader()->hide();
    mGameTableView->horizontalHeader()->setStretchLastSection(true);
    mGameTableView->setShowGrid(false);
    mGameTableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    mGameTableView->setSelectionMode(QAbstractItemView::SingleSelection);
    mGameTableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int row = 0; row < SelectGamePresenter::kRowCount; ++row)
        mGameTableView->setItem(
            row, 0, new QTableWidgetItem(QString::fromStdString(SelectGamePresenter::rowTitle(row))));
    // The rows get a fixed height first, because length() below adds up their heights: a font
    // height of 16 gives rows of 26 pixels. With the frame added on both sides, the table is just
    // tall enough for its rows.
    mGameTableView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    mGameTableView->verticalHeader()->setDefaultSectionSize(mGameTableView->fontMetrics().height() + 10);
    const int rowsHeight = mGameTableView->verticalHeader()->length() + 2 * mGameTableView->frameWidth();
    mGameTableView->setMinimumSize(340, rowsHeight);
    mGameTableView->setMaximumHeight(rowsHeight);

    mSelectGameButton->setDefault(true);
    // Without this, Done would take over the Return key from Play while it has the focus.
    mDoneButton->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(mDoneButton);
    buttons->addWidget(mSelectGameButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Choose a game to train your eyes:"), this));
    layout->addWidget(mGameTableView);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(mGameTableView, &QTableWidget::itemSelectionChanged, this, [this] {
        // No selection is reported as row -1.
        const QList<QTableWidgetItem*> selected = mGameTableView->selectedItems();
        mPresenter.selectRow(selected.isEmpty() ? -1 : selected.first()->row());
    });
    connect(mGameTableView, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        mPresenter.selectRow(row);
        SelectGameButton();
    });
    connect(mSelectGameButton, &QPushButton::clicked, this, &SelectGamePanel::SelectGameButton);
    connect(mDoneButton, &QPushButton::clicked, this, &SelectGamePanel::DoneButton);
}

void SelectGamePanel::initialize()
{
    mPresenter.initialize();
    // Read before clearSelection(), whose signal sets the presenter's row to -1; selecting the row
    // again then restores it.
    const int row = mPresenter.selectedRow(); // the table's selection changes tell the presenter
    mGameTableView->clearSelection();
    mGameTableView->setCurrentCell(row, 0);
    mGameTableView->selectRow(row);
    mGameTableView->setFocus();
}

void SelectGamePanel::SelectGameButton()
{
    mPresenter.selectGameButton();
    done(QDialog::Accepted);
}

void SelectGamePanel::DoneButton()
{
    // Ends with done() and not reject(), since reject() is overridden to call this method and
    // would recurse without end.
    mPresenter.doneButton();
    done(QDialog::Rejected);
}
