#pragma once

#include <QPixmap>
#include <QPointF>
#include <QWidget>

/// The Fry readability graph with a text's point on it. The picture is drawn to the scale of
/// the text's point: its size is fixed, and the point's y counts down from its top edge.
class FryGraphView final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FryGraphView)

public:
    explicit FryGraphView(QWidget* parent = nullptr);

    /// Stores the averages and the point (y counted down from the picture's top edge).
    void updateDisplaySyllables(double syllablesPer100Words, double sentencesPer100Words, QPointF point);

    /// The lower-left corner of the dot, with y counted up from the bottom edge.
    QPointF dotCorner() const { return m_Pt; }
    bool showsDot() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QPixmap& picture();

    QPointF m_Pt;
    double m_nAveSyllPerWords = 0;
    double m_nAveSentPerWords = 0;
    QPixmap mPicture;
};
