/*
 * Paints a fixed table of reading rates as horizontal bars over a grid. Grid lines and bars share
 * chartArea and kScaleTop, so a bar's end can be read against the numbers below it. The dialog has
 * a fixed size, and the chart's margins depend on it.
 */
#include "course/ui/home/SpeedGraphPanel.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct Rate {
    // Only marked for translation here; paintEvent translates it with tr, whose context must match
    // the "SpeedGraphPanel" named in the table.
    const char* label;
    int wordsPerMinute;
};

// Rough figures for silent reading of ordinary prose, in words per minute.
constexpr Rate kRates[] = {
    {QT_TRANSLATE_NOOP("SpeedGraphPanel", "Slow reader"), 150},
    {QT_TRANSLATE_NOOP("SpeedGraphPanel", "Average adult"), 250},
    {QT_TRANSLATE_NOOP("SpeedGraphPanel", "Good reader"), 400},
    {QT_TRANSLATE_NOOP("SpeedGraphPanel", "Trained reader"), 700},
    {QT_TRANSLATE_NOOP("SpeedGraphPanel", "Skimming"), 1000},
};
// Kept above the highest rate so that the longest bar leaves room for its number.
constexpr int kScaleTop = 1200;

} // namespace

SpeedGraphPanel::SpeedGraphPanel(QWidget* parent)
    : QDialog(parent)
    , mOKButton(new QPushButton(tr("OK"), this))
{
    setObjectName(QStringLiteral("SpeedGraphPanel"));
    setWindowTitle(tr("Reading Rate Chart"));
    setModal(true);
    setFixedSize(520, 340);
    mOKButton->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(mOKButton);
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addLayout(buttons);
    connect(mOKButton, &QPushButton::clicked, this, &SpeedGraphPanel::OKButton);
}

void SpeedGraphPanel::OKButton()
{
    accept();
}

QRect SpeedGraphPanel::chartArea() const
{
    // At 520 by 340 this gives 350 by 230: 130 pixels on the left for labels, 40 on the right, and
    // 70 below for the scale numbers and the OK button.
    return QRect(130, 40, width() - 170, height() - 110);
}

void SpeedGraphPanel::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect area = chartArea();
    QFont title = font();
    title.setBold(true);
    p.setFont(title);
    p.drawText(QRect(0, 8, width(), 24), Qt::AlignCenter, tr("Typical reading speeds (words per minute)"));
    p.setFont(font());
    const int rows = static_cast<int>(std::size(kRates));
    const int rowHeight = area.height() / rows;
    p.setPen(QColor(200, 200, 200));
    for (int wpm = 0; wpm <= kScaleTop; wpm += 200) {
        // Multiplied before dividing, because wpm / kScaleTop alone is 0 in whole numbers below
        // 1200. For 200 the offset is 350 * 200 / 1200 = 58.
        const int x = area.left() + area.width() * wpm / kScaleTop;
        p.drawLine(x, area.top(), x, area.bottom());
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(QRect(x - 30, area.bottom() + 4, 60, 18), Qt::AlignCenter, QString::number(wpm));
        // Back to grey for the next grid line, after the number was drawn in the text colour.
        p.setPen(QColor(200, 200, 200));
    }
    for (int i = 0; i < rows; ++i) {
        const QRect row(area.left(), area.top() + i * rowHeight, area.width(), rowHeight);
        // The rate 1000 gives a bar of 291 pixels out of 350.
        const int barWidth = area.width() * kRates[i].wordsPerMinute / kScaleTop;
        p.setPen(Qt::NoPen);
        // The hue falls from 210 to 90 over the five rows; more than eight rows would take it
        // below 0, which is not a valid hue.
        p.setBrush(QColor::fromHsv(210 - i * 30, 150, 210));
        p.drawRoundedRect(QRect(row.left(), row.top() + 6, barWidth, row.height() - 12), 3, 3);
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(QRect(8, row.top(), area.left() - 14, row.height()), Qt::AlignRight | Qt::AlignVCenter,
            tr(kRates[i].label));
        p.drawText(QRect(row.left() + barWidth + 6, row.top(), 60, row.height()), Qt::AlignLeft | Qt::AlignVCenter,
            QString::number(kRates[i].wordsPerMinute));
    }
}
