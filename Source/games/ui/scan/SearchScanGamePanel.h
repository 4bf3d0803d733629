#pragma once

#include "games/ui/machine/GameBasePanel.h"

#include <memory>

class Game5ProgressView;
class Game5View;
class ScanPageView;
class SearchScanGame;
class QPushButton;

/// The panel of the Search/Scan game: the page with its previous-page and next-page buttons
/// beside it and the time bar under it, above the base panel's smileys, counts and buttons.
/// While a run lasts the clicked words go to the game.
class SearchScanGamePanel final : public GameBasePanel {
public:
    explicit SearchScanGamePanel(QWidget* parent = nullptr);
    ~SearchScanGamePanel() override;

    void showOptions(const GameOptionsRec& options) override;

    // For the tests.
    Game5View* game5View() const { return mGame5View; }
    Game5ProgressView* progressView() const { return mGame5ProgressView; }
    QPushButton* upPageButton() const { return mUpPageButton; }
    QPushButton* downPageButton() const { return mDownPageButton; }
    SearchScanGame* searchScanGame() const { return mGame; }
    /// The images the page buttons show now.
    const QString& upImage() const { return mUpImage; }
    const QString& downImage() const { return mDownImage; }

protected:
    void initializeView() override;
    void gameReadied() override;

private:
    class PageView;
    friend class PageView;
    void setPageImages(const QString& up, const QString& down);

    Game5View* mGame5View;
    Game5ProgressView* mGame5ProgressView;
    QPushButton* mUpPageButton;
    QPushButton* mDownPageButton;
    std::unique_ptr<ScanPageView> mPageView;
    SearchScanGame* mGame = nullptr;
    QString mUpImage;
    QString mDownImage;
};
