#pragma once

/// The help the program ships: the user guide in the data folder, and the help pages in the
/// bundle's resource folder "help/" (or at the help pages' address the build sets). Every page
/// the program opens is listed in kAllPages, so a test can check that each one ships.
namespace HelpPageNames {

/// The user guide, in the data folder.
inline constexpr char kHelpDocument[] = "Lumivarro Quarn Help.pdf";
/// The folder of the resource folder that holds the shipped help pages.
inline constexpr char kPagesFolder[] = "help/";

// Pages, relative to the help pages' address.
inline constexpr char kSupport[] = "support.html";
inline constexpr char kLogonTutorial[] = "software-video-tutorials/logon1.html";
inline constexpr char kCourseModeTutorial[] = "software-video-tutorials/course-mode.html";
inline constexpr char kMenuModeTutorial[] = "software-video-tutorials/menu-mode.html";
inline constexpr char kReadingModeTutorial[] = "software-video-tutorials/reading-mode.html";
inline constexpr char kAdministrationTutorial[] = "software-video-tutorials/administration.html";
inline constexpr char kStartupTutorial[] = "software-video-tutorials/startup.html";
inline constexpr char kSpeedReading101[] = "software-video-tutorials/lumivarro-speed-reading-101.html";

inline constexpr const char* kAllPages[] = {
    kSupport,
    kLogonTutorial,
    kCourseModeTutorial,
    kMenuModeTutorial,
    kReadingModeTutorial,
    kAdministrationTutorial,
    kStartupTutorial,
    kSpeedReading101,
};

} // namespace HelpPageNames
