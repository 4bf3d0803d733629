#include "course/ui/home/WizardArt.h"

#include "core/files/ObjUtils.h"
#include "course/home/WizardHotSpots.h"
#include "reading/bars/BarImages.h"
#include "reading/ui/bars/BarPictures.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

// The hot-spot rectangle i (0 to 35) in the picture's own coordinates, y down.
QRect spot(int i)
{
    const auto& r = WizardHotSpots::expertRects()[static_cast<std::size_t>(i)];
    return QRect(r.x, WizardArt::kReadingHeight - r.y - r.height, r.width, r.height);
}

void caption(QPainter& p, const QRect& r, const QString& text, int pixelSize, const QColor& color = Qt::black)
{
    QFont f = p.font();
    f.setPixelSize(pixelSize);
    p.setFont(f);
    p.setPen(color);
    p.drawText(r, Qt::AlignCenter, text);
}

// The parts of the reading window as the picture draws them, in the window's colours.
const QColor kWindowGround(239, 239, 239);
const QColor kBarInk(200, 202, 212);
const QColor kReadoutInk(240, 242, 246);
const QColor kReadoutGround(14, 14, 17);
const QColor kBarLine(8, 8, 10);

QFont smallFont(const QPainter& p, int pixelSize, bool bold = false)
{
    QFont f = p.font();
    f.setFamily(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

void text(QPainter& p, const QRect& r, const QString& s, int pixelSize, const QColor& color,
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter, bool bold = false)
{
    p.setFont(smallFont(p, pixelSize, bold));
    p.setPen(color);
    p.drawText(r, alignment, s);
}

// One of the bars' own pictures, fitted into the rectangle with its proportions kept.
void picture(QPainter& p, const char* name, const QRectF& r)
{
    const QPixmap pm = BarPictures::picture(name);
    const QSizeF size = QSizeF(BarPictures::size(name)).scaled(r.size(), Qt::KeepAspectRatio);
    p.drawPixmap(QRectF(r.center() - QPointF(size.width() / 2, size.height() / 2), size), pm, QRectF(pm.rect()));
}

// A push button as the window's style draws one: light, with a soft shade and a grey rim.
void button(QPainter& p, const QRect& r, const QString& title = {}, int pixelSize = 7)
{
    QLinearGradient shade(r.topLeft(), r.bottomLeft());
    shade.setColorAt(0, QColor(252, 252, 252));
    shade.setColorAt(1, QColor(226, 226, 228));
    p.setPen(QColor(150, 150, 156));
    p.setBrush(shade);
    p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 1.5, 1.5);
    if (!title.isEmpty())
        text(p, r, title, pixelSize, Qt::black, Qt::AlignCenter);
}

// A button with one of the bars' symbols on it.
void symbolButton(QPainter& p, const QRect& r, const char* symbol)
{
    button(p, r);
    // The slider bar's step buttons are half as high as wide here: their symbols take the
    // whole height so that they stay readable.
    picture(p, symbol, r.width() > r.height() ? QRectF(r) : QRectF(r).adjusted(1, 1, -1, -1));
}

// A readout of the bars: light bold figures on black, right-aligned.
void readout(QPainter& p, const QRect& r, const QString& figure, int pixelSize = 7)
{
    p.fillRect(r, kReadoutGround);
    p.setPen(QColor(70, 72, 80));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
    text(p, r.adjusted(0, 0, -2, 0), figure, pixelSize, kReadoutInk, Qt::AlignRight | Qt::AlignVCenter, true);
}

// A bar's ground with the black double frame of the window's bars.
void barGround(QPainter& p, const QRect& r)
{
    p.fillRect(r, BarPictures::barColor());
    p.setPen(kBarLine);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
    p.drawRect(QRectF(r).adjusted(1.5, 1.5, -1.5, -1.5));
}

// The strip above the text: the search field, the text's name, the tutorial and the switches
// of the two bars.
void strip(QPainter& p)
{
    // The menu bar above it.
    int x = 33;
    for (const char* menu : {"File", "Edit", "Options", "Presets", "Training", "Admin", "Home", "Help"}) {
        const QString title = QString::fromLatin1(menu);
        p.setFont(smallFont(p, 6));
        const int width = p.fontMetrics().horizontalAdvance(title);
        text(p, QRect(x, 2, width + 2, 10), title, 6, Qt::black);
        x += width + 9;
    }
    const QRect find = spot(0);
    text(p, QRect(find.left(), find.top() - 2, 46, find.height() + 4), QStringLiteral("Find sentence:"), 6, Qt::black);
    const QRect field(find.left() + 47, find.top() - 1, find.width() - 47, find.height() + 2);
    p.setPen(QColor(150, 150, 156));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(field).adjusted(0.5, 0.5, -0.5, -0.5));
    text(p, field.adjusted(2, 0, 0, 0), QStringLiteral("word or phrase"), 6, QColor(150, 150, 150));
    text(p, QRect(158, find.top() - 2, 130, find.height() + 4), QStringLiteral("File: story.txt (312 Words)"), 6,
        Qt::black);
    text(p, QRect(330, find.top() - 2, 34, find.height() + 4), QStringLiteral("Tutorial"), 6, Qt::black,
        Qt::AlignRight | Qt::AlignVCenter);
    for (int i : {1, 2})
        picture(p, BarImages::kUpArrow, QRectF(spot(i)).adjusted(-1.5, 0, 1.5, 0));
}

// The slider bar: stop and play, the position slider, the steps and bookmarks, the percent read.
void sliderBar(QPainter& p, const QRect& bar)
{
    barGround(p, bar);
    symbolButton(p, spot(6), BarImages::kStop);
    symbolButton(p, spot(7), BarImages::kPlay);
    const QRect track = spot(8);
    const int knob = track.left() + track.width() * 42 / 100;
    const qreal mid = track.center().y() + 0.5;
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(QPointF(track.left() + 2, mid), QPointF(knob, mid));
    p.setPen(QPen(QColor(190, 192, 200), 2));
    p.drawLine(QPointF(knob, mid), QPointF(track.right() - 2, mid));
    picture(p, BarImages::kSliderKnob, QRectF(knob - 4, track.top(), 8, track.height()));
    const char* const steps[] = {BarImages::kPageBack, BarImages::kPageForward, BarImages::kWordBack,
        BarImages::kWordForward, BarImages::kSetBookmark, BarImages::kGotoBookmark};
    for (int i = 0; i < 6; ++i)
        symbolButton(p, spot(9 + i), steps[i]);
    readout(p, spot(15), QStringLiteral("42"));
}

// The control bar in its three columns: the speed on the left, the hand controls in the middle,
// the readouts on the right.
void controlBar(QPainter& p, const QRect& bar)
{
    barGround(p, bar);
    p.setPen(kBarLine);
    for (int x : {153, 237})
        p.drawLine(QPointF(x + 0.5, bar.top() + 2), QPointF(x + 0.5, bar.bottom() - 1));
    p.drawLine(QPointF(154, 214.5), QPointF(237, 214.5));
    p.drawLine(QPointF(154, 264.5), QPointF(bar.right() - 1, 264.5));

    // The speed: its figure and unit over the staircase, the staircase's ends, the home
    // button and the speed slider.
    const QRect stairs = spot(16);
    readout(p, QRect(stairs.left(), stairs.top() + 1, 34, 13), QStringLiteral("250"), 9);
    picture(p, BarImages::kTargetWpm, QRectF(stairs.left() + 37, stairs.top() + 2, 24, 11));
    const QRect steps(stairs.left(), stairs.top() + 16, stairs.width(), stairs.height() - 16);
    p.fillRect(steps, kReadoutGround);
    const qreal barWidth = steps.width() / static_cast<qreal>(BarImages::kStaircaseBars);
    for (int n = 1; n <= BarImages::kStaircaseBars; ++n) {
        const qreal h = 4 + (steps.height() - 6) * (n - 1) / static_cast<qreal>(BarImages::kStaircaseBars - 1);
        const QRectF r(steps.left() + (n - 1) * barWidth + 0.5, steps.bottom() - h, barWidth, h);
        const QPixmap pm = BarPictures::picture(BarImages::staircaseBar(n, n <= 2));
        p.drawPixmap(r, pm, QRectF(pm.rect()));
    }
    const QRect low = spot(17);
    text(p, low, QStringLiteral("100"), 7, kBarInk);
    text(p, QRect(stairs.right() - 30, low.top(), 31, low.height()), QStringLiteral("2000"), 7, kBarInk,
        Qt::AlignRight | Qt::AlignVCenter);
    button(p, spot(18), QStringLiteral("Home Window"));
    const QRect slider = spot(19);
    p.fillRect(QRect(37, slider.top() - 4, 114, slider.height() + 8), kReadoutGround);
    symbolButton(p, QRect(38, slider.top() - 3, 10, 10), BarImages::kSpeedDown);
    symbolButton(p, QRect(140, slider.top() - 3, 10, 10), BarImages::kSpeedUp);
    p.setPen(QPen(QColor(190, 192, 200), 1));
    p.drawLine(
        QPointF(slider.left() + 2, slider.center().y() + 0.5), QPointF(slider.right() - 2, slider.center().y() + 0.5));
    picture(p, BarImages::kSpeedKnob, QRectF(slider.left() + 5, slider.top() - 2, 5, slider.height() + 4));

    // The hand controls: manual timing, manual steps and bursts, each a pair of buttons.
    const QRect timing = spot(20);
    text(
        p, QRect(timing.left(), 181, timing.width(), 10), QStringLiteral("Manual timing"), 6, kBarInk, Qt::AlignCenter);
    button(p, QRect(timing.left(), timing.top(), 35, timing.height()), QStringLiteral("Start"));
    button(p, QRect(timing.right() - 34, timing.top(), 35, timing.height()), QStringLiteral("Stop"));
    // The caption lies over the two small hot spots that explain the manual steps.
    text(p, QRect(spot(21).left(), 223, spot(22).right() - spot(21).left() + 1, 10), QStringLiteral("Manual steps"), 6,
        kBarInk, Qt::AlignCenter);
    button(p, spot(21), QStringLiteral("Back"));
    button(p, spot(22), QStringLiteral("Forward"), 6);
    text(p, QRect(spot(25).left(), 272, spot(26).right() - spot(25).left() + 1, 10), QStringLiteral("Bursts"), 6,
        kBarInk, Qt::AlignCenter);
    button(p, spot(25), QStringLiteral("Repeat"), 6);
    button(p, spot(26), QStringLiteral("Next"));

    // The readouts, each with its name beside it, and the two lights.
    const struct {
        int spot;
        const char* figure;
        const char* name;
    } readouts[] = {{27, "?", "Last speed (WPM)"}, {28, "?", "Times 250 WPM"}, {29, "0", "Average (WPM)"},
        {32, "00:57", "Time to the end"}};
    for (const auto& r : readouts) {
        readout(p, spot(r.spot), QString::fromLatin1(r.figure), 6);
        const QRect at = spot(r.spot);
        text(p, QRect(at.right() + 5, at.top() - 1, 110, at.height() + 2), QString::fromLatin1(r.name), 6, kBarInk);
    }
    button(p, spot(31), QStringLiteral("Reset"), 6);
    picture(p, BarImages::kFrontLogoOn, QRectF(spot(30)).adjusted(-3, -1, 3, 1));
    picture(p, BarImages::kFineTuneOn, QRectF(spot(33)).adjusted(-3, -1, 3, 1));
    const QRect time = spot(34);
    text(p, QRect(time.left() + 2, time.top(), 60, time.height()), QStringLiteral("Reading time"), 6, kBarInk);
    readout(p, QRect(time.right() - 40, time.top(), 41, time.height()), QStringLiteral("00:00"), 7);
    button(p, spot(35).adjusted(2, 1, -1, -1), QStringLiteral("Reset"), 6);
}

// The colours of the start-up screen's buttons, those of the Menu Mode pictures.
const QColor kMenuColours[WizardHotSpots::kMenuCount]
    = {QColor(46, 125, 196), QColor(52, 152, 120), QColor(230, 140, 40), QColor(150, 90, 180), QColor(200, 70, 70),
        QColor(40, 160, 170), QColor(120, 140, 40), QColor(210, 100, 150), QColor(90, 110, 140), QColor(225, 160, 20)};

} // namespace

QPixmap WizardArt::image(const std::string& name)
{
    int n = 0;
    char state[8] = {};
    if (std::sscanf(name.c_str(), "wz-tab2-opt%d-%3[a-z].png", &n, state) == 2 && n >= 1 && n <= 10)
        return menuImage(n - 1, std::string(state) == "on");
    if (std::sscanf(name.c_str(), "button%d-%3[a-z].jpg", &n, state) == 2 && n >= 1 && n <= 4)
        return startupButton(n, std::string(state) == "on");
    if (std::sscanf(name.c_str(), "center%d.jpg", &n) == 1 && n >= 0 && n <= 4)
        return description(n);
    if (name == "wz-tab3-reading.png")
        return readingPicture();
    if (name == "check2" || name == "checkbox")
        return check(name == "check2");
    return {};
}

QPixmap WizardArt::menuImage(int item, bool on)
{
    // Made by scripts/make-home-media.py and staged into the resource folder.
    return QPixmap(QString::fromStdString(ObjUtils::internalPath() + WizardHotSpots::menuImageName(item, on)));
}

QPixmap WizardArt::check(bool done)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(90, 90, 100));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 2, 2);
    if (done) {
        p.setPen(QPen(QColor(30, 150, 60), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath tick;
        tick.moveTo(4, 8.5);
        tick.lineTo(7, 11.5);
        tick.lineTo(12.5, 4);
        p.drawPath(tick);
    }
    return pm;
}

// The reading window in small: its search strip, the frame around the text with its margin
// handles, the slider bar and the control bar, drawn with the bars' own pictures and colours.
// The window's layout is wider than this picture, so its parts keep their bars and columns but
// sit where the hot spots the explanations belong to are.
QPixmap WizardArt::readingPicture()
{
    QPixmap pm(kReadingWidth, kReadingHeight);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect window(28, 1, 391, 307);

    // The window's shadow and frame, the strip with the search field and the bars' switches.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawRoundedRect(QRectF(window).translated(2, 3), 4, 4);
    p.setBrush(kWindowGround);
    p.drawRect(window);
    strip(p);
    // The frame around the text, its margin handles and the text itself.
    p.fillRect(QRect(window.left(), 30, window.width(), 113), BarPictures::backgroundColor());
    picture(p, BarImages::kMarginLeft, spot(3).adjusted(-1, -1, 1, 1));
    picture(p, BarImages::kMarginRight, spot(4).adjusted(-1, -1, 1, 1));
    p.fillRect(spot(5), Qt::black);
    p.setPen(QColor(255, 255, 0));
    QFont word = p.font();
    word.setFamily(QStringLiteral("DejaVu Sans"));
    word.setPixelSize(30);
    p.setFont(word);
    p.drawText(spot(5), Qt::AlignCenter, QStringLiteral("Welcome"));

    sliderBar(p, QRect(window.left() + 1, 144, window.width() - 2, 32));
    controlBar(p, QRect(window.left() + 1, 177, window.width() - 2, 130));

    p.setPen(QColor(110, 112, 120));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(window).adjusted(0.5, 0.5, -0.5, -0.5));
    return pm;
}

QPixmap WizardArt::startupButton(int button, bool on)
{
    static const char* const titles[]
        = {QT_TRANSLATE_NOOP("WizardArt", "Course Mode"), QT_TRANSLATE_NOOP("WizardArt", "Menu Mode"),
            QT_TRANSLATE_NOOP("WizardArt", "Reading Mode"), QT_TRANSLATE_NOOP("WizardArt", "Administration")};
    QPixmap pm(kStartupButtonWidth, kStartupButtonHeight);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor base = kMenuColours[(button - 1) * 3 % WizardHotSpots::kMenuCount];
    QLinearGradient g(0, 0, 0, kStartupButtonHeight);
    g.setColorAt(0, on ? base.lighter(160) : base.lighter(120));
    g.setColorAt(1, on ? base : base.darker(150));
    p.setBrush(g);
    p.setPen(QPen(on ? QColor(255, 215, 0) : base.darker(170), on ? 4 : 1.5));
    p.drawRoundedRect(QRectF(3, 3, kStartupButtonWidth - 6, kStartupButtonHeight - 6), 14, 14);
    caption(p, pm.rect(), QCoreApplication::translate("WizardArt", titles[button - 1]), 19, Qt::white);
    return pm;
}

QPixmap WizardArt::description(int number)
{
    static const char* const texts[][2] = {
        {QT_TRANSLATE_NOOP("WizardArt", "Welcome"),
            QT_TRANSLATE_NOOP("WizardArt", "Choose how you want to work today. Point at a button to learn more.")},
        {QT_TRANSLATE_NOOP("WizardArt", "Course Mode"),
            QT_TRANSLATE_NOOP("WizardArt",
                "Follow a course step by step: tests, drills, games and tips in an order that builds your speed.")},
        {QT_TRANSLATE_NOOP("WizardArt", "Menu Mode"),
            QT_TRANSLATE_NOOP("WizardArt", "Pick any test, drill or game yourself and train what you want.")},
        {QT_TRANSLATE_NOOP("WizardArt", "Reading Mode"),
            QT_TRANSLATE_NOOP(
                "WizardArt", "Read your own texts, e-books and documents in the reading window at the speed you set.")},
        {QT_TRANSLATE_NOOP("WizardArt", "Administration"),
            QT_TRANSLATE_NOOP(
                "WizardArt", "Manage users, classes, results, sets and the site's options (administrator only).")},
    };
    QPixmap pm(kDescriptionWidth, kDescriptionHeight);
    pm.fill(QColor(248, 246, 238));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(200, 195, 180));
    p.drawRect(QRectF(0.5, 0.5, kDescriptionWidth - 1, kDescriptionHeight - 1));
    QFont f = p.font();
    f.setPixelSize(22);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(40, 60, 110));
    p.drawText(QRect(16, 12, kDescriptionWidth - 32, 34), Qt::AlignLeft | Qt::AlignVCenter,
        QCoreApplication::translate("WizardArt", texts[number][0]));
    f.setPixelSize(15);
    f.setBold(false);
    p.setFont(f);
    p.setPen(QColor(50, 50, 50));
    p.drawText(QRect(16, 52, kDescriptionWidth - 32, kDescriptionHeight - 64), Qt::AlignLeft | Qt::TextWordWrap,
        QCoreApplication::translate("WizardArt", texts[number][1]));
    return pm;
}
