#pragma once

#include <QColor>

struct GameOptionsRec;
class QLabel;

/// The colours of the game views, by the options' colours: dark on white (1), else light on
/// black.
namespace GameViewColors {

bool darkOnWhite(const GameOptionsRec& options);
/// The view's background: white, or black.
QColor background(const GameOptionsRec& options);
/// The words of the game: black, or yellow.
QColor words(const GameOptionsRec& options);
/// Shows the label's text in the colour.
void colourLabel(QLabel* label, const QColor& color);

} // namespace GameViewColors
