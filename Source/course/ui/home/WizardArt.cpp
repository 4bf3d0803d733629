#include "course/ui/home/WizardArt.h"

#include "core/files/ObjUtils.h"
#include "course/home/WizardHotSpots.h"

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

void bevel(QPainter& p, const QRect& r, const QColor& fill)
{
    p.setPen(QColor(120, 120, 130));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
}

void caption(QPainter& p, const QRect& r, const QString& text, int pixelSize, const QColor& color = Qt::black)
{
    QFont f = p.font();
    f.setPixelSize(pixelSize);
    p.setFont(f);
    p.setPen(color);
    p.drawText(r, Qt::AlignCenter, text);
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

QPixmap WizardArt::readingPicture()
{
    QPixmap pm(kReadingWidth, kReadingHeight);
    pm.fill(QColor(236, 238, 242));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The window: title bar, text area frame, slider bar and control bar.
    p.setPen(QColor(110, 110, 120));
    p.setBrush(QColor(250, 250, 252));
    p.drawRoundedRect(QRectF(28.5, 8.5, 392, 304), 6, 6);
    p.setBrush(QColor(214, 218, 226));
    p.drawRect(QRectF(28.5, 8.5, 392, 20));
    p.setBrush(QColor(225, 229, 236));
    p.drawRect(QRectF(28.5, 146.5, 392, 28)); // slider bar
    p.drawRect(QRectF(28.5, 176.5, 392, 136)); // control bar

    const QColor button(232, 232, 238);
    for (int i = 0; i < WizardHotSpots::kExpertCount; ++i) {
        const QRect r = spot(i);
        switch (i + 1) {
        case 1:
            caption(p, r, QStringLiteral("Lumivarro - story.txt"), 9);
            break;
        case 6: { // the text area with its lines of text
            p.setPen(QColor(150, 150, 160));
            p.setBrush(Qt::white);
            p.drawRect(r);
            p.setPen(QColor(170, 170, 180));
            for (int line = r.top() + 10; line < r.bottom() - 6; line += 12)
                p.drawLine(r.left() + 10, line, r.right() - 10 - (line % 37), line);
            p.setBrush(QColor(255, 238, 150));
            p.setPen(Qt::NoPen);
            p.drawRect(QRect(r.left() + 60, r.top() + 40, 110, 12));
            break;
        }
        case 9: { // the slider
            p.setPen(QColor(140, 140, 150));
            p.setBrush(QColor(200, 204, 212));
            p.drawRoundedRect(QRectF(r.left(), r.center().y() - 2, r.width(), 4), 2, 2);
            p.setBrush(QColor(80, 120, 200));
            p.drawEllipse(QRectF(r.left() + r.width() / 3.0, r.top() + 2, 12, 12));
            break;
        }
        case 7:
            bevel(p, r, button);
            p.setBrush(QColor(190, 40, 40));
            p.setPen(Qt::NoPen);
            p.drawRect(r.adjusted(4, 4, -4, -4));
            break;
        case 8: {
            bevel(p, r, button);
            QPainterPath play;
            play.moveTo(r.left() + 4, r.top() + 3);
            play.lineTo(r.right() - 3, r.center().y() + 0.5);
            play.lineTo(r.left() + 4, r.bottom() - 2);
            play.closeSubpath();
            p.fillPath(play, QColor(40, 150, 60));
            break;
        }
        case 16:
        case 21:
        case 28:
        case 29:
        case 30:
        case 32:
        case 33: { // readouts
            p.setPen(QColor(140, 140, 150));
            p.setBrush(QColor(255, 255, 245));
            p.drawRect(r);
            static const char* const values[] = {"42%", "350 wpm", "312", "298", "1840", "4:10", "6:25"};
            const int which = i + 1 == 16 ? 0
                : i + 1 == 21             ? 1
                : i + 1 == 28             ? 2
                : i + 1 == 29             ? 3
                : i + 1 == 30             ? 4
                : i + 1 == 32             ? 5
                                          : 6;
            caption(p, r, QString::fromLatin1(values[which]), r.height() > 12 ? 10 : 8);
            break;
        }
        case 17:
            bevel(p, r, QColor(210, 226, 246));
            caption(p, r, QStringLiteral("Home Window"), 11, QColor(30, 60, 120));
            break;
        case 18:
            p.setPen(QColor(90, 90, 100));
            p.setBrush(Qt::white);
            p.drawRect(QRect(r.left(), r.top(), r.height(), r.height()));
            caption(p, r.adjusted(r.height() + 1, -2, 30, 2), QStringLiteral("Manual"), 8);
            break;
        case 19:
            p.setPen(QColor(140, 140, 150));
            p.setBrush(QColor(255, 255, 245));
            p.drawRect(r);
            caption(p, r, QStringLiteral("Timer 03:12"), 9);
            break;
        case 20:
            bevel(p, r, button);
            caption(p, r, QStringLiteral("reset"), 6);
            break;
        case 22:
        case 23:
            bevel(p, r, button);
            caption(p, r, i + 1 == 22 ? QStringLiteral("-") : QStringLiteral("+"), 13);
            break;
        case 26:
        case 27:
            bevel(p, r, button);
            caption(p, r, i + 1 == 26 ? QStringLiteral("<<") : QStringLiteral(">>"), 10);
            break;
        case 31:
            p.fillRect(r, QColor(250, 200, 20));
            break;
        case 34:
            p.fillRect(r, QColor(60, 170, 220));
            break;
        case 35:
            p.setPen(QColor(140, 140, 150));
            p.setBrush(Qt::white);
            p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
            caption(p, r, QStringLiteral("find words"), 8, QColor(150, 150, 150));
            break;
        case 36:
            bevel(p, r, button);
            caption(p, r, QStringLiteral("Find"), 9);
            break;
        default: // the small buttons
            bevel(p, r, button);
            break;
        }
    }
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
