// The bars' readouts draw their figures where a label draws its text, and always the figure
// they hold: after every change of text and of font.

#include "reading/ui/bars/ReadoutLabel.h"

#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

const QColor kGround(14, 14, 17);
const QColor kInk(240, 242, 246);

// The pixels that are not the ground, as a box.
QRect inkOf(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != kGround)
                box |= QRect(x, y, 1, 1);
    return box;
}

void styleAsReadout(QLabel& label, Qt::Alignment alignment, int pointSize)
{
    label.setGeometry(0, 0, 90, 24);
    label.setAlignment(alignment);
    label.setAutoFillBackground(true);
    label.setMargin(3);
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, kGround);
    palette.setColor(QPalette::WindowText, kInk);
    label.setPalette(palette);
    QFont font = label.font();
    font.setBold(true);
    font.setPointSize(pointSize);
    label.setFont(font);
}

QImage picture(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(ReadoutLabel, DrawsEachFigureWhereALabelDrawsIt)
{
    struct Case {
        const char* text;
        Qt::Alignment alignment;
    };
    // Figures of the bars: percent, times, the estimate's overflow, a multiple of 250 WPM
    // (letters go the long way), an empty readout and one with an accent.
    const Case cases[] = {
        {"0", Qt::AlignRight | Qt::AlignVCenter},
        {"100", Qt::AlignRight | Qt::AlignVCenter},
        {"04:00", Qt::AlignRight | Qt::AlignVCenter},
        {"99:+", Qt::AlignRight | Qt::AlignVCenter},
        {"2.0 x", Qt::AlignRight | Qt::AlignVCenter},
        {"?", Qt::AlignLeft | Qt::AlignTop},
        {"1 1", Qt::AlignHCenter | Qt::AlignBottom},
        {"Zoë", Qt::AlignRight | Qt::AlignVCenter},
        {"", Qt::AlignRight | Qt::AlignVCenter},
    };
    ReadoutLabel readout;
    QLabel label;
    for (const Case& c : cases) {
        styleAsReadout(readout, c.alignment, 12);
        styleAsReadout(label, c.alignment, 12);
        const QString text = QString::fromUtf8(c.text);
        readout.setText(text);
        label.setText(text);
        const QRect drawn = inkOf(picture(readout));
        const QRect expected = inkOf(picture(label));
        SCOPED_TRACE(c.text);
        EXPECT_EQ(drawn.isEmpty(), expected.isEmpty());
        if (expected.isEmpty())
            continue;
        // Glyphs placed one by one may fall a pixel apart from a laid-out line, no more.
        EXPECT_LE(std::abs(drawn.left() - expected.left()), 1);
        EXPECT_LE(std::abs(drawn.right() - expected.right()), 1);
        EXPECT_LE(std::abs(drawn.top() - expected.top()), 1);
        EXPECT_LE(std::abs(drawn.bottom() - expected.bottom()), 1);
    }
}

TEST(ReadoutLabel, ShowsTheFigureItHoldsAfterEveryChangeOfTextAndFont)
{
    ReadoutLabel readout;
    styleAsReadout(readout, Qt::AlignRight | Qt::AlignVCenter, 12);
    readout.setText(QStringLiteral("12"));
    const QImage twelve = picture(readout);
    readout.setText(QStringLiteral("13"));
    const QImage thirteen = picture(readout);
    EXPECT_NE(twelve, thirteen);
    readout.setText(QStringLiteral("12"));
    EXPECT_EQ(picture(readout), twelve) << "a figure shown before is drawn as it was";

    // A larger font draws the same figure larger.
    QFont larger = readout.font();
    larger.setPointSize(16);
    readout.setFont(larger);
    const QRect large = inkOf(picture(readout));
    EXPECT_GT(large.height(), inkOf(twelve).height());

    readout.setText(QString());
    EXPECT_TRUE(inkOf(picture(readout)).isEmpty()) << "an emptied readout shows only its ground";
}

} // namespace
