#pragma once

#include "games/ui/flash/FlashGamePanel.h"

/// The panel of the Tachistoscope Flash and Recall game.
class TachistoscopeGamePanel final : public FlashGamePanel {
public:
    explicit TachistoscopeGamePanel(QWidget* parent = nullptr);
};
