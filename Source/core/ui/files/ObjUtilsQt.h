#pragma once

#include "platform/text/FontNames.h"

#include <QFont>
#include <QIcon>
#include <QRect>
#include <QString>
#include <QUrl>

#include <string>

/// The desktop side of the shared utilities: fonts, the clipboard, the screen, help.
class ObjUtilsQt final {
public:
    ObjUtilsQt() = delete;

    /// A font by PostScript name and point size; the face of a known fallback name when the
    /// system lacks the name, and Helvetica as the last resort.
    static QFont fontWithName(const std::string& postScriptName, double size);
    /// The face fontWithName asks for: the installed face of the name, else the installed face
    /// of its fallback name, else Helvetica (exposed for tests).
    static platform::FontFace faceForName(const std::string& postScriptName);
    /// The font a font chooser lists for a stored name and size: the installed family and style
    /// that fontWithName draws the name in, so that the chooser opens on the face on the page.
    static QFont chooserFont(const std::string& postScriptName, double size);
    /// The PostScript name of the installed face a toolkit font stands for (its family, with
    /// any foundry the toolkit names beside it, and style name, else its weight, slant and
    /// width); empty when fontconfig knows none.
    static std::string postScriptNameOf(const QFont& font);
    /// A toolkit font's family as a font chooser lists it and fontconfig knows it: without the
    /// foundry the toolkit names beside a family that several foundries make ("Nimbus Sans
    /// [urw]" is "Nimbus Sans").
    static QString familyName(const QFont& font);

    /// True when the clipboard holds plain text.
    static bool validPasteBoardData();
    /// The clipboard's plain text as UTF-8; empty when there is none.
    static std::string clipboardString();
    /// The visible frame of the first screen; a zero rectangle when there is no screen.
    static QRect visibleRect();
    /// The program's logo from the resource folder, the icon of every window and of the task
    /// bar; an empty icon when the logo cannot be read.
    static QIcon programIcon();

    /// Opens the data folder's help document in the desktop's viewer; a missing document, or
    /// a desktop with no viewer, is reported with the document's path and answers false.
    static bool displayHelp();
    /// Opens the support page in the web browser (see openHelpPage).
    static bool onlineHelp();

    /// The address of a help page (a name of HelpPageNames): the build's help pages address
    /// followed by the name, or by default the page shipped in the resource folder's "help/".
    static QUrl helpPageAddress(const char* page);
    /// Opens a help page in the web browser. A shipped page that is missing, or a desktop
    /// that opens nothing, is reported with the page's path or address and answers false.
    static bool openHelpPage(const char* page);
};
