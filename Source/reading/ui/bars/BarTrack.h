#pragma once

class QPainter;
class QRect;
class QWidget;

/// The drawing the slider bar and the speed bar share: the bar's fill with its double black
/// frame, and a track 2 points wide at mid height, black behind the knob and light grey ahead.
class BarTrack final {
public:
    BarTrack() = delete;

    /// The part of the bar inside dirty, the area being painted again.
    static void paintBar(QPainter& painter, const QRect& bounds, const QRect& dirty);
    /// Whether a frame drawn with a pen of width 1 just outside inner has pixels in dirty.
    static bool touchesFrameAround(const QRect& inner, const QRect& dirty);
    /// The track from start to end, split at the knob's left edge.
    static void paintTrack(QPainter& painter, float start, float end, float knobLeft, int height);
    /// The pixels of the track whose colour changes when the split moves between from and to.
    static QRect trackRect(float start, float end, float from, float to, int height);
    /// The knob picture's left edge for a knob centred at x.
    static int knobLeft(float centreX, int knobWidth);
    /// Moves the bar's knob so that it is centred at x, repainting the track between where it
    /// was and where it goes (the knob repaints itself where it was and where it goes).
    static void moveKnob(QWidget& bar, QWidget& knob, float centreX, float start, float end);
};
