#include "core/ui/files/ObjUtilsQt.h"

#include "core/control/LumVersion.h"
#include "core/files/HelpPageNames.h"
#include "core/files/ObjUtils.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "platform/files/FileSystem.h"
#include "platform/qt/DesktopOpener.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QPixmap>
#include <QScreen>
#include <QUrl>

#include <algorithm>

namespace {

struct Fallback {
    const char* name;
    const char* fallback;
};

// PostScript names that older option records carry, and the font to try instead.
constexpr Fallback kFallbacks[] = {
    {"ArialMT", "Arial"},
    {"Arial-BoldMT", "Arial Bold"},
    {"CourierNewPSMT", "Courier"},
    {"CourierNewPS-BoldMT", "Courier Bold"},
    {"TimesNewRomanPSMT", "Times"},
    {"TimesNewRomanPS-BoldMT", "Times Bold"},
};

// Where the help pages live; empty (the default) for the pages shipped with the program.
constexpr char kHelpPagesAddress[] = LUM_HELP_PAGES_ADDRESS;

// Where a person finds the help by hand: a file's own path, else the whole address.
std::string whereToFind(const QUrl& address)
{
    return (address.isLocalFile() ? address.toLocalFile() : address.toString()).toStdString();
}

// Hands an address to the desktop: the help document to its viewer, a page to the browser.
// The opener's own answer decides, since a desktop with no viewer or browser still starts it.
bool openOnDesktop(const QUrl& address)
{
    if (platform::DesktopOpener::open(address))
        return true;
    LumAlert::message(formatWithStrings(LumAlert::errorText(ErrorKeys::kHelpNotOpened), {whereToFind(address)}), 0, 1);
    return false;
}

platform::FontFace lastResort()
{
    platform::FontFace face;
    face.family = "Helvetica";
    return face;
}

} // namespace

platform::FontFace ObjUtilsQt::faceForName(const std::string& postScriptName)
{
    if (auto face = platform::FontNames::find(postScriptName))
        return *face;
    for (const auto& f : kFallbacks) {
        if (postScriptName == f.name) {
            // A fallback the system lacks as well ends at the last resort, not at a family
            // the toolkit would have to make up.
            return platform::FontNames::find(f.fallback).value_or(lastResort());
        }
    }
    return lastResort();
}

QFont ObjUtilsQt::fontWithName(const std::string& postScriptName, double size)
{
    const platform::FontFace face = faceForName(postScriptName);
    QFont font(QString::fromStdString(face.family));
    font.setPointSizeF(size > 0 ? size : 12);
    font.setWeight(static_cast<QFont::Weight>(std::clamp(face.weight, 1, 1000)));
    font.setItalic(face.italic);
    font.setStretch(face.width);
    // Let fontconfig pick the closest installed face for Helvetica where the system lacks it.
    font.setStyleHint(QFont::SansSerif, QFont::PreferMatch);
    return font;
}

QFont ObjUtilsQt::chooserFont(const std::string& postScriptName, double size)
{
    // A name the system lacks is drawn in a face fontconfig puts in its place (Helvetica is
    // no family of its own here); the chooser lists that face's own family and style only.
    const QFontInfo drawn(fontWithName(postScriptName, size));
    const int points = size > 0 ? static_cast<int>(size) : drawn.pointSize();
    QFont listed = QFontDatabase::font(drawn.family(), drawn.styleName(), points);
    listed.setPointSize(points);
    return listed;
}

std::string ObjUtilsQt::postScriptNameOf(const QFont& font)
{
    platform::FontFace face;
    face.family = familyName(font).toStdString();
    face.style = font.styleName().toStdString();
    face.weight = font.weight();
    face.italic = font.style() != QFont::StyleNormal;
    face.width = font.stretch() == QFont::AnyStretch ? 100 : font.stretch();
    return platform::FontNames::postScriptName(face).value_or(std::string());
}

QString ObjUtilsQt::familyName(const QFont& font)
{
    // The toolkit tells a family that several foundries make apart as "Family [foundry]";
    // fontconfig knows the family by its name alone.
    QString family = font.family();
    const qsizetype foundry = family.lastIndexOf(QLatin1String(" ["));
    if (foundry > 0 && family.endsWith(u']'))
        family.truncate(foundry);
    return family;
}

bool ObjUtilsQt::validPasteBoardData()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText();
}

std::string ObjUtilsQt::clipboardString()
{
    if (!validPasteBoardData())
        return {};
    return QGuiApplication::clipboard()->text().toStdString();
}

QIcon ObjUtilsQt::programIcon()
{
    // Read here, so that a missing or broken logo gives no icon rather than an empty picture.
    const QPixmap logo(QString::fromStdString(ObjUtils::internalPath() + LumVersion::logo()));
    return logo.isNull() ? QIcon() : QIcon(logo);
}

QRect ObjUtilsQt::visibleRect()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

bool ObjUtilsQt::displayHelp()
{
    const std::string path = ObjUtils::externalPath() + HelpPageNames::kHelpDocument;
    if (!platform::fs::isRegularFile(path)) {
        LumAlert::message(formatWithStrings(LumAlert::errorText(ErrorKeys::kHelpNotFound), {path}), 0, 1);
        return false;
    }
    return openOnDesktop(QUrl::fromLocalFile(QString::fromStdString(path)));
}

bool ObjUtilsQt::onlineHelp()
{
    return openHelpPage(HelpPageNames::kSupport);
}

QUrl ObjUtilsQt::helpPageAddress(const char* page)
{
    const QString name = QString::fromUtf8(page);
    QString base = QString::fromUtf8(kHelpPagesAddress);
    if (base.isEmpty()) {
        const std::string folder = ObjUtils::internalPath() + HelpPageNames::kPagesFolder;
        return QUrl::fromLocalFile(QString::fromStdString(folder) + name);
    }
    if (!base.endsWith(u'/'))
        base += u'/';
    return QUrl(base + name);
}

bool ObjUtilsQt::openHelpPage(const char* page)
{
    const QUrl address = helpPageAddress(page);
    if (address.isLocalFile() && !platform::fs::isRegularFile(address.toLocalFile().toStdString())) {
        LumAlert::message(
            formatWithStrings(LumAlert::errorText(ErrorKeys::kHelpPageNotFound), {whereToFind(address)}), 0, 1);
        return false;
    }
    return openOnDesktop(address);
}
