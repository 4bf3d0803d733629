/*
 * Turns the options' colours number into view colours: 1 gives black words on white, and other
 * numbers give yellow on black.
 */
#include "games/ui/machine/GameViewColors.h"

#include "games/records/GameOptionsRec.h"

#include <QLabel>
#include <QPalette>

namespace GameViewColors {

bool darkOnWhite(const GameOptionsRec& options)
{
    return options.colors == 1;
}

QColor background(const GameOptionsRec& options)
{
    return darkOnWhite(options) ? QColor(Qt::white) : QColor(Qt::black);
}

QColor words(const GameOptionsRec& options)
{
    return darkOnWhite(options) ? QColor(Qt::black) : QColor(255, 255, 0);
}

void colourLabel(QLabel* label, const QColor& color)
{
    // Starts from the label's own palette, so its other colour roles stay.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

} // namespace GameViewColors
