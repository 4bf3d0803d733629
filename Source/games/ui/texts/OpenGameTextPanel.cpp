/*
 * Lists one game's texts and keeps the chosen row until the caller asks for its name. Rows are
 * added in the order of m_pGameFileList, so a row number serves directly as an index into it.
 * Prepare the panel before each run; every way of closing it sets m_bResult before done() ends the
 * modal loop.
 */
#include "games/ui/texts/OpenGameTextPanel.h"

#include "games/texts/GameTextFileList.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

OpenGameTextPanel::OpenGameTextPanel(QWidget* parent)
    : QDialog(parent)
    , mGameTextList(new QListWidget(this))
    , mOkButton(new QPushButton(tr("Open"), this))
    , mCancelButton(new QPushButton(tr("Cancel"), this))
{
    setObjectName(QStringLiteral("OpenGameTextPanel"));
    setWindowTitle(tr("Open Game Text"));
    setModal(true);
    mGameTextList->setObjectName(QStringLiteral("mGameTextList"));
    mGameTextList->setSelectionMode(QAbstractItemView::SingleSelection);
    mGameTextList->setMinimumSize(320, 220);
    mOkButton->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(mCancelButton);
    buttons->addWidget(mOkButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Choose the game text to open:"), this));
    layout->addWidget(mGameTextList);
    layout->addLayout(buttons);

    connect(mOkButton, &QPushButton::clicked, this, &OpenGameTextPanel::OKButton);
    connect(mCancelButton, &QPushButton::clicked, this, &OpenGameTextPanel::CancelButton);
    connect(mGameTextList, &QListWidget::itemDoubleClicked, this, [this] { OKButton(); });
    // Keeps Open disabled while no row is current.
    connect(mGameTextList, &QListWidget::currentRowChanged, this, [this](int row) { mOkButton->setEnabled(row >= 0); });
}

// Defined here because unique_ptr needs the complete GameTextFileList to delete it, and the header
// only declares that class.
OpenGameTextPanel::~OpenGameTextPanel() = default;

void OpenGameTextPanel::initializeWithGameNumber(std::int32_t game)
{
    // The panel is reused, so an earlier run's acceptance must not linger.
    m_bResult = false;
    m_pGameFileList = std::make_unique<GameTextFileList>(static_cast<std::uint32_t>(game));
    mGameTextList->clear();
    for (std::int32_t i = 0; i < m_pGameFileList->getListCount(); ++i)
        mGameTextList->addItem(QString::fromStdString(m_pGameFileList->fileNameAtIndex(i)));
    mGameTextList->setCurrentRow(mGameTextList->count() > 0 ? 0 : -1);
    // Set directly as well, because a row that stays at -1, as with an empty list on the first
    // run, emits no currentRowChanged.
    mOkButton->setEnabled(mGameTextList->currentRow() >= 0);
    if (QListWidgetItem* first = mGameTextList->item(0))
        mGameTextList->scrollToItem(first);
    mGameTextList->setFocus();
}

void OpenGameTextPanel::OKButton()
{
    // Ignores OK without a current row, so an accepted result has a row behind it.
    if (mGameTextList->currentRow() < 0)
        return;
    m_bResult = true;
    done(QDialog::Accepted);
}

void OpenGameTextPanel::CancelButton()
{
    m_bResult = false;
    done(QDialog::Rejected);
}

std::string OpenGameTextPanel::gameTextFileName() const
{
    const int row = mGameTextList->currentRow();
    // The file list is null until the first initialization; the range test keeps the row valid as
    // an index.
    if (!m_pGameFileList || row < 0 || row >= m_pGameFileList->getListCount())
        return {};
    return m_pGameFileList->fileNameAtIndex(row);
}
