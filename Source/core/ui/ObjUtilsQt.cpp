/*
 * Offers Qt helpers for fonts, the clipboard, the screen and help. Stored font names pass through
 * familyForName, which fontWithName turns into a usable QFont; the other functions stand alone and
 * answer missing data with an empty value or false.
 */
#include "core/ui/ObjUtilsQt.h"

#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/files/ObjUtils.h"
#include "platform/FileSystem.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMimeData>
#include <QScreen>
#include <QUrl>

namespace {

struct Fallback {
    const char* name;
    const char* family;
    bool bold;
};

// PostScript names that older option records carry, and the family to use instead.
constexpr Fallback kFallbacks[] = {
    {"ArialMT", "Arial", false},
    {"Arial-BoldMT", "Arial", true},
    {"CourierNewPSMT", "Courier", false},
    {"CourierNewPS-BoldMT", "Courier", true},
    {"TimesNewRomanPSMT", "Times", false},
    {"TimesNewRomanPS-BoldMT", "Times", true},
};

bool hasFamily(const QString& family)
{
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

} // namespace

// An installed family of that name wins and is returned as given, not bold. Otherwise the table
// decides: "Arial-BoldMT" gives "Arial" with bold set to true. An empty or unknown name ends at
// Helvetica. bold is written at once and must not be null.
QString ObjUtilsQt::familyForName(const std::string& postScriptName, bool* bold)
{
    *bold = false;
    const QString name = QString::fromStdString(postScriptName);
    if (!name.isEmpty() && hasFamily(name))
        return name;
    for (const auto& f : kFallbacks) {
        if (postScriptName == f.name) {
            *bold = f.bold;
            return QString::fromLatin1(f.family);
        }
    }
    return QStringLiteral("Helvetica");
}

QFont ObjUtilsQt::fontWithName(const std::string& postScriptName, double size)
{
    bool bold = false;
    QFont font(familyForName(postScriptName, &bold));
    // A size of zero or less, which setPointSizeF would not accept, becomes 12 points.
    font.setPointSizeF(size > 0 ? size : 12);
    font.setBold(bold);
    // Let fontconfig pick the closest installed face for families this system lacks.
    font.setStyleHint(QFont::SansSerif, QFont::PreferMatch);
    return font;
}

bool ObjUtilsQt::validPasteBoardData()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText();
}

std::string ObjUtilsQt::clipboardString()
{
    // Text only: a clipboard holding just a picture gives an empty string.
    if (!validPasteBoardData())
        return {};
    return QGuiApplication::clipboard()->text().toStdString();
}

QRect ObjUtilsQt::visibleRect()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    // The available geometry leaves out areas such as task bars. Without a screen the rectangle is
    // null.
    return screen ? screen->availableGeometry() : QRect();
}

bool ObjUtilsQt::displayHelp()
{
    const std::string path = ObjUtils::externalPath() + "Lumivarro Quarn Help.pdf";
    // Checked first, so that a missing help file gets its own message.
    if (!platform::fs::isRegularFile(path)) {
        LumAlert::errorMessage(ErrorKeys::kHelpNotFound, 0, 1);
        return false;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

QString ObjUtilsQt::onlineHelpAddress()
{
    return QStringLiteral("https://lumivarro.example/support/");
}

bool ObjUtilsQt::onlineHelp()
{
    return QDesktopServices::openUrl(QUrl(onlineHelpAddress()));
}
