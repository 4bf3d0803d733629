/*
 * Builds the Search/Scan panel and ties the game to its widgets in both directions. The game acts
 * on the page, time bar and buttons through PageView, which forwards each call to the panel's
 * widgets. The other way, the page buttons call the game directly, while a clicked word travels as
 * a notification from Game5View to the observer set in gameReadied. The base panel receives the
 * game through setMachine, and mGame stays as a plain pointer for these calls.
 */
#include "games/ui/scan/SearchScanGamePanel.h"

#include "core/files/ObjUtils.h"
#include "core/messages/NotificationNames.h"
#include "games/machine/GameMachineServices.h"
#include "games/scan/ScanPageView.h"
#include "games/scan/SearchScanGame.h"
#include "games/ui/scan/Game5ProgressView.h"
#include "games/ui/scan/Game5View.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kPageButtonSize = 40;

QPushButton* pageButton(const QString& tip, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    // The keys belong to the game: a page button takes neither the focus nor Return.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    button->setFixedSize(kPageButtonSize, kPageButtonSize);
    button->setIconSize(QSize(kPageButtonSize - 8, kPageButtonSize - 8));
    button->setToolTip(tip);
    return button;
}

} // namespace

// What the game asks of its page, time bar and page buttons.
class SearchScanGamePanel::PageView final : public ScanPageView {
public:
    // Stores the reference and touches no widget, because the panel is still being constructed
    // when this runs.
    explicit PageView(SearchScanGamePanel& panel)
        : mPanel(panel)
    {
    }
    std::int16_t mapWordsToScreen(std::vector<GameWordRec>& words) override
    {
        return mPanel.mGame5View->mapWordsToScreen(words);
    }
    void displayQuestion(const std::vector<GameWordRec>& words, const platform::MacRomanText& searchWord,
        const std::string& prompt) override
    {
        mPanel.mGame5View->displayQuestion(words, searchWord, prompt);
    }
    void startDisplay() override { mPanel.mGame5View->startDisplay(); }
    void showPage(std::int16_t page) override { mPanel.mGame5View->showPage(page); }
    void idle() override { mPanel.mGame5View->idle(); }
    void showTimeBar(bool shown) override { mPanel.mGame5ProgressView->setVisible(shown); }
    void updatePercent(float percent) override { mPanel.mGame5ProgressView->updatePercent(percent); }
    void setPageButtonsEnabled(bool enabled) override
    {
        mPanel.mUpPageButton->setEnabled(enabled);
        mPanel.mDownPageButton->setEnabled(enabled);
    }
    void setPageImages(const std::string& up, const std::string& down) override
    {
        mPanel.setPageImages(QString::fromStdString(up), QString::fromStdString(down));
    }

private:
    SearchScanGamePanel& mPanel;
};

SearchScanGamePanel::SearchScanGamePanel(QWidget* parent)
    : GameBasePanel(SearchScanGame::kGame, parent)
    , mGame5View(new Game5View)
    , mGame5ProgressView(new Game5ProgressView)
    , mUpPageButton(pageButton(tr("Previous page (Z or the up arrow)"), this))
    , mDownPageButton(pageButton(tr("Next page (X or the down arrow)"), this))
    , mPageView(std::make_unique<PageView>(*this))
{
    // The page and the bar are created without a parent. They and the page buttons become children
    // of area once the nested layouts join its layout.
    auto* area = new QWidget;
    auto* pages = new QVBoxLayout;
    pages->addWidget(mUpPageButton);
    pages->addStretch();
    pages->addWidget(mDownPageButton);
    auto* page = new QHBoxLayout;
    page->setContentsMargins(0, 0, 0, 0);
    page->addStretch();
    page->addWidget(mGame5View);
    page->addLayout(pages);
    page->addStretch();
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(page);
    auto* bar = new QHBoxLayout;
    bar->addStretch();
    mGame5ProgressView->setFixedWidth(Game5View::kPageWidth);
    // The bar keeps its room when hidden, so the page does not move.
    QSizePolicy barPolicy = mGame5ProgressView->sizePolicy();
    barPolicy.setRetainSizeWhenHidden(true);
    mGame5ProgressView->setSizePolicy(barPolicy);
    bar->addWidget(mGame5ProgressView);
    // Leaves the same room at the right as the column of page buttons takes beside the page, so
    // the bar sits under the page itself. With a spacing of 6 this is 46 pixels.
    bar->addSpacing(kPageButtonSize + page->spacing());
    bar->addStretch();
    layout->addLayout(bar);
    setGameView(area);
    setHintText(tr("Press the space bar to start a search, then click the word. Z and X turn the pages."));

    auto game = std::make_unique<SearchScanGame>(services(), *mPageView);
    // The pointer is taken before the move, after which game is empty. It does not own the game,
    // so it is valid only as long as the machine handed to setMachine lives.
    mGame = game.get();
    setMachine(std::move(game));
    connect(mUpPageButton, &QPushButton::clicked, this, [this] { mGame->UpPageButton(); });
    connect(mDownPageButton, &QPushButton::clicked, this, [this] { mGame->DownPageButton(); });
    // Sets the resting look before any run: no time bar, page buttons disabled and showing their
    // inactive images.
    mPageView->showTimeBar(false);
    mPageView->setPageButtonsEnabled(false);
    setPageImages(QLatin1String(SearchScanGame::kUpInactive), QLatin1String(SearchScanGame::kDownInactive));
}

// Defined here because the header only declares ScanPageView, and the unique_ptr needs the full
// type to delete it.
SearchScanGamePanel::~SearchScanGamePanel() = default;

void SearchScanGamePanel::showOptions(const GameOptionsRec& options)
{
    mGame5View->setOptions(options);
}

void SearchScanGamePanel::initializeView()
{
    mGame5View->initialize();
    mGame5ProgressView->initialize();
}

void SearchScanGamePanel::gameReadied()
{
    // Game5View posts the word as UTF-8 text, and it is passed on unchanged; the game decides
    // whether it is right.
    observeWhileRunning(NotificationNames::kReturnAnswerNotification,
        [this](const platform::Notification& answer) { mGame->questionAnswered(answer.object.textValue()); });
}

void SearchScanGamePanel::setPageImages(const QString& up, const QString& down)
{
    // Loads an image only when its name differs from the one shown, so repeated calls for the same
    // state do not read the file again. The name is stored too, which is what upImage() and
    // downImage() report. The folder path and the name are joined with no separator added.
    auto show = [](QPushButton* button, QString& shown, const QString& image) {
        if (shown == image)
            return;
        shown = image;
        button->setIcon(QIcon(QPixmap(QString::fromStdString(ObjUtils::internalPath()) + image)));
    };
    show(mUpPageButton, mUpImage, up);
    show(mDownPageButton, mDownImage, down);
}
