#pragma once

#include "games/ui/flash/FlashGamePanel.h"

/// The panel of the Flash Card game.
class FlashCardGamePanel final : public FlashGamePanel {
public:
    explicit FlashCardGamePanel(QWidget* parent = nullptr);
};
