#pragma once

class QPainter;

/// Draws the Fry graph's picture (axes, scales, grade zones and their curve) in its own units.
class FryGraphPicture final {
public:
    FryGraphPicture() = delete;

    static void draw(QPainter& painter);
};
