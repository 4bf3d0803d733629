// The help the program ships: the user guide as the build makes it, the help pages with every
// link inside them, and the menu items and buttons that open them. Addresses handed to the
// desktop are recorded instead of opened, except where the real xdg-open runs in a desktop of
// the test's own.
#include "app/LumControl.h"
#include "app/MenuLayout.h"
#include "core/files/HelpPageNames.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/ui/files/ObjUtilsQt.h"
#include "core/ui/logon/LoginPanel.h"
#include "course/ui/home/StartupPanel.h"
#include "course/ui/home/WizardPanel.h"
#include "platform/qt/DesktopOpener.h"
#include "platform/text/PdfText.h"
#include "platform/text/StringTables.h"
#include "reading/ui/frame/LumWindow.h"
#include "support/OpenedAddresses.h"
#include "support/RecordingAlertPresenter.h"
#include "support/TempDir.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenuBar>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

const std::string kHelpDir = LUM_HELP_BUILD_DIR;

std::string guidePath()
{
    return kHelpDir + "/" + HelpPageNames::kHelpDocument;
}

std::string pagesDir()
{
    return kHelpDir + "/pages/";
}

std::string readAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

TEST(HelpDocument, IsAPdfOfManyPagesWithTheGuidesText)
{
    ASSERT_TRUE(fs::is_regular_file(guidePath())) << guidePath();
    EXPECT_EQ(readAll(guidePath()).substr(0, 5), "%PDF-");
    const platform::PdfTextResult pdf = platform::extractPdfText(guidePath());
    ASSERT_EQ(pdf.status, platform::PdfStatus::Ok);
    EXPECT_GE(pdf.pages, 20);
    EXPECT_GT(pdf.utf8.size(), 30000u);
    // A chapter or section of each part of the program.
    for (const char* heading : {"Logging on", "The start-up screen", "The home window", "The reading window",
             "Display modes", "Speeds", "Bursts", "Speech", "Bookmarks", "Comprehension tests", "Drills",
             "Eye-training games", "The course", "Administration"}) {
        EXPECT_NE(pdf.utf8.find(heading), std::string::npos) << heading;
    }
}

// The PDF maker leaves out a picture it cannot find without a word, so the source is checked.
TEST(HelpDocument, EveryPictureTheGuideShowsIsThere)
{
    const std::string source = readAll(LUM_SOURCE_ROOT_DIR "/docs/help/guide.md");
    const std::regex picture(R"(!\[[^\]]*\]\(([^)]+)\))");
    int pictures = 0;
    for (auto it = std::sregex_iterator(source.begin(), source.end(), picture); it != std::sregex_iterator(); ++it) {
        ++pictures;
        const std::string name = (*it)[1];
        EXPECT_TRUE(fs::is_regular_file(std::string(LUM_SOURCE_ROOT_DIR "/docs/help/") + name)) << name;
    }
    EXPECT_GE(pictures, 15);
}

TEST(HelpPages, EveryPageTheProgramOpensIsShipped)
{
    for (const char* page : HelpPageNames::kAllPages)
        EXPECT_TRUE(fs::is_regular_file(pagesDir() + page)) << page;
}

TEST(HelpPages, EveryLinkAndPictureOfAShippedPageResolves)
{
    const std::regex link(R"((href|src)=\"([^\"]+)\")");
    int pages = 0;
    for (const auto& entry : fs::recursive_directory_iterator(pagesDir())) {
        if (entry.path().extension() != ".html")
            continue;
        ++pages;
        const std::string html = readAll(entry.path());
        for (auto it = std::sregex_iterator(html.begin(), html.end(), link); it != std::sregex_iterator(); ++it) {
            const std::string target = (*it)[2];
            EXPECT_EQ(target.find(':'), std::string::npos) << entry.path() << " leaves the shipped pages: " << target;
            EXPECT_TRUE(fs::is_regular_file(entry.path().parent_path() / target)) << entry.path() << ": " << target;
        }
    }
    EXPECT_EQ(pages, static_cast<int>(std::size(HelpPageNames::kAllPages)));
}

TEST(Help, AMissingDocumentIsReportedAsMissing)
{
    lumtest::TempDataFolder data;
    data.seams().useSourceStringTables();
    lumtest::OpenedAddresses desktop;
    EXPECT_FALSE(ObjUtilsQt::displayHelp());
    EXPECT_TRUE(desktop.opened().empty());

    const auto& shown = data.seams().alerts().shown();
    ASSERT_EQ(shown.size(), 1u);
    const std::string text = shown[0].text;
    const std::string where = data.dataFolder() + HelpPageNames::kHelpDocument;
    EXPECT_EQ(text, formatWithStrings(LumAlert::errorText(ErrorKeys::kHelpNotFound), {where}));
    EXPECT_NE(text.find("could not be found"), std::string::npos);
    EXPECT_NE(text.find("\"" + where + "\""), std::string::npos) << text; // where it belongs, in full
    EXPECT_EQ(text.find("reinstall"), std::string::npos); // no promise of what brings it back
}

/// A virtual X display of the test's own, the display of a desktop; nothing draws on it.
class VirtualDisplay final {
public:
    VirtualDisplay()
    {
        mServer.start(QStringLiteral("Xvfb"),
            {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("320x240x24")});
        if (!mServer.waitForStarted())
            return;
        // The server writes its display number once it takes connections.
        while (!mServer.canReadLine() && mServer.waitForReadyRead(10000)) { }
        const QByteArray number = mServer.readLine().trimmed();
        if (!number.isEmpty())
            mName = ":" + number.toStdString();
    }
    ~VirtualDisplay()
    {
        mServer.terminate();
        mServer.waitForFinished();
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    /// The value of DISPLAY for it; empty when the server did not start.
    const std::string& name() const { return mName; }

private:
    QProcess mServer;
    std::string mName;
};

/// While it lives, the program's opener is the real xdg-open, run in a desktop of the test's own:
/// a home, configuration and data folders that are empty, no desktop environment named, no
/// session bus, no display and no browser chosen, so that xdg-open takes its generic way
/// (mimeapps.list and desktop entries). withViewer() registers a viewer and browser there.
class BareDesktop final {
public:
    BareDesktop()
    {
        set("HOME", mRoot.mkdir("home"));
        set("XDG_CONFIG_HOME", mRoot.mkdir("config"));
        set("XDG_CONFIG_DIRS", mRoot.mkdir("config-dirs"));
        set("XDG_DATA_HOME", mRoot.mkdir("data"));
        set("XDG_DATA_DIRS", mRoot.mkdir("data-dirs"));
        set("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + mRoot.file("no-bus"));
        for (const char* name :
            {"DISPLAY", "WAYLAND_DISPLAY", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "DESKTOP", "KDE_FULL_SESSION",
                "GNOME_DESKTOP_SESSION_ID", "MATE_DESKTOP_SESSION_ID", "LXQT_SESSION_CONFIG", "BROWSER", "TERMINAL"})
            set(name, std::nullopt);
        platform::DesktopOpener::setProgramForTesting("xdg-open");
    }
    ~BareDesktop()
    {
        platform::DesktopOpener::setProgramForTesting({});
        for (auto it = mSaved.rbegin(); it != mSaved.rend(); ++it) {
            if (it->second)
                ::setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                ::unsetenv(it->first.c_str());
        }
    }
    BareDesktop(const BareDesktop&) = delete;
    BareDesktop& operator=(const BareDesktop&) = delete;

    /// Whether xdg-open is there at all (its package is among the program's dependencies).
    static bool openerInstalled() { return !QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty(); }

    /// Why this computer cannot give the test a desktop without any program that shows the help:
    /// a program xdg-open falls back on wherever it runs; empty when there is none.
    static std::string systemWideOpener()
    {
        for (const char* browser : {"www-browser", "links2", "elinks", "links", "lynx", "w3m"})
            if (!QStandardPaths::findExecutable(QString::fromLatin1(browser)).isEmpty())
                return std::string("the text browser ") + browser + " is installed";
        return {};
    }

    /// Registers one program as the desktop does for PDF documents, web pages and files, on a
    /// display of its own: a desktop entry that runs a script noting each address it is given.
    /// False when no display could be started.
    bool withViewer()
    {
        mDisplay = std::make_unique<VirtualDisplay>();
        if (mDisplay->name().empty())
            return false;
        set("DISPLAY", mDisplay->name());
        const std::string viewer
            = mRoot.write("viewer", "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + mRoot.file("shown") + "'\n");
        ::chmod(viewer.c_str(), 0755);
        mRoot.write("data/applications/lumtest-viewer.desktop",
            "[Desktop Entry]\nType=Application\nName=Viewer\nExec=" + viewer
                + " %u\nMimeType=application/pdf;text/html;x-scheme-handler/file;x-scheme-handler/http;"
                  "x-scheme-handler/https;\n");
        mRoot.write("config/mimeapps.list",
            "[Default Applications]\napplication/pdf=lumtest-viewer.desktop\ntext/html=lumtest-viewer.desktop\n"
            "x-scheme-handler/file=lumtest-viewer.desktop\nx-scheme-handler/http=lumtest-viewer.desktop\n"
            "x-scheme-handler/https=lumtest-viewer.desktop\n");
        return true;
    }
    /// What the viewer was given, one address a line.
    std::string shown() const { return readAll(mRoot.file("shown")); }

private:
    void set(const std::string& name, const std::optional<std::string>& value)
    {
        const char* old = std::getenv(name.c_str());
        mSaved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value)
            ::setenv(name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }

    lumtest::TempDir mRoot;
    std::unique_ptr<VirtualDisplay> mDisplay;
    std::vector<std::pair<std::string, std::optional<std::string>>> mSaved;
};

/// A data folder with the help installed as staging installs it.
class HelpOpening : public ::testing::Test {
protected:
    void SetUp() override
    {
        mData.seams().useSourceStringTables();
        fs::copy(guidePath(), mData.dataFolder() + HelpPageNames::kHelpDocument);
        fs::copy(pagesDir(), pagesFolder(), fs::copy_options::recursive);
    }
    std::string pagesFolder() const { return mData.resources() + HelpPageNames::kPagesFolder; }
    QUrl shipped(const char* page) const { return QUrl::fromLocalFile(QString::fromStdString(pagesFolder() + page)); }
    QUrl guide() const
    {
        return QUrl::fromLocalFile(QString::fromStdString(mData.dataFolder() + HelpPageNames::kHelpDocument));
    }
    // Clicks a button and answers the one address the click handed to the desktop.
    QUrl openedBy(QAbstractButton* button)
    {
        mDesktop.clear();
        if (!button)
            return {};
        QTest::mouseClick(button, Qt::LeftButton);
        return mDesktop.opened().size() == 1 ? mDesktop.opened()[0] : QUrl();
    }
    QUrl openedBy(QAction* item)
    {
        mDesktop.clear();
        if (!item)
            return {};
        item->trigger();
        return mDesktop.opened().size() == 1 ? mDesktop.opened()[0] : QUrl();
    }

    lumtest::TempDataFolder mData;
    lumtest::OpenedAddresses mDesktop;
};

template<typename Button> Button* buttonTitled(QWidget* window, const char* title)
{
    for (Button* b : window->findChildren<Button*>())
        if (b->text() == QString::fromUtf8(title))
            return b;
    return nullptr;
}

TEST_F(HelpOpening, HelpFromTheMenuAndFromTheHomeWindowOpensTheGuide)
{
    LumControl control(3);
    EXPECT_EQ(openedBy(MenuLayout::findItem(control.menu(), {800}, 801)), guide());
    EXPECT_EQ(openedBy(buttonTitled<QAbstractButton>(control.wizardPanel(), "Help")), guide());
    EXPECT_TRUE(mData.seams().alerts().shown().empty());
}

TEST_F(HelpOpening, EveryTutorialButtonAndMenuItemOpensItsShippedPage)
{
    LumControl control(3);
    LoginPanel logon;
    StartupPanel startup;
    WizardPanel* home = control.wizardPanel();
    auto tutorial
        = [home](int tab) { return home->findChild<QAbstractButton*>(QStringLiteral("tutorialButton%1").arg(tab)); };
    struct Case {
        const char* where;
        std::function<QUrl()> open;
        const char* page;
    };
    const Case cases[] = {
        {"logon dialog", [&] { return openedBy(buttonTitled<QAbstractButton>(&logon, "How to Log On")); },
            HelpPageNames::kLogonTutorial},
        {"File menu", [&] { return openedBy(MenuLayout::findItem(control.menu(), {100}, 108)); },
            HelpPageNames::kLogonTutorial},
        {"Help menu", [&] { return openedBy(MenuLayout::findItem(control.menu(), {800}, 802)); },
            HelpPageNames::kSupport},
        {"reading window", [&] { return openedBy(buttonTitled<QAbstractButton>(control.window(), "Tutorial")); },
            HelpPageNames::kReadingModeTutorial},
        {"Course Mode tab", [&] { return openedBy(tutorial(1)); }, HelpPageNames::kCourseModeTutorial},
        {"Menu Mode tab", [&] { return openedBy(tutorial(2)); }, HelpPageNames::kMenuModeTutorial},
        {"Reading Mode tab", [&] { return openedBy(tutorial(3)); }, HelpPageNames::kReadingModeTutorial},
        {"Admin tab", [&] { return openedBy(tutorial(4)); }, HelpPageNames::kAdministrationTutorial},
        {"start-up screen", [&] { return openedBy(buttonTitled<QAbstractButton>(&startup, "Watch the Introduction")); },
            HelpPageNames::kStartupTutorial},
        {"start-up screen", [&] { return openedBy(buttonTitled<QAbstractButton>(&startup, "Speed Reading 101")); },
            HelpPageNames::kSpeedReading101},
    };
    for (const Case& c : cases) {
        const QUrl opened = c.open();
        EXPECT_EQ(opened, shipped(c.page)) << c.where << ": " << c.page;
        EXPECT_TRUE(fs::is_regular_file(opened.toLocalFile().toStdString())) << c.where;
    }
    EXPECT_TRUE(mData.seams().alerts().shown().empty());
}

TEST_F(HelpOpening, AMissingPageIsReportedByNameAndNothingOpens)
{
    fs::remove(pagesFolder() + HelpPageNames::kMenuModeTutorial);
    EXPECT_FALSE(ObjUtilsQt::openHelpPage(HelpPageNames::kMenuModeTutorial));
    EXPECT_TRUE(mDesktop.opened().empty());
    const auto& shown = mData.seams().alerts().shown();
    ASSERT_EQ(shown.size(), 1u);
    const std::string where = pagesFolder() + HelpPageNames::kMenuModeTutorial;
    EXPECT_EQ(shown[0].text, formatWithStrings(LumAlert::errorText(ErrorKeys::kHelpPageNotFound), {where}));
    EXPECT_NE(shown[0].text.find("\"" + where + "\""), std::string::npos) << shown[0].text;
    // The other pages still open.
    EXPECT_TRUE(ObjUtilsQt::openHelpPage(HelpPageNames::kAdministrationTutorial));
    EXPECT_EQ(mDesktop.opened().size(), 1u);
}

// The help items as a test walks them on the real desktop: what each opens, in full.
struct HelpItem {
    const char* what;
    std::function<void()> trigger;
    std::string where;
};

TEST_F(HelpOpening, ADesktopThatOpensNothingSaysWhereTheHelpIs)
{
    if (!BareDesktop::openerInstalled())
        GTEST_SKIP() << "xdg-open is not installed";
    if (const std::string why = BareDesktop::systemWideOpener(); !why.empty())
        GTEST_SKIP() << "no desktop without a viewer here: " << why;
    const BareDesktop desktop;
    LumControl control(3);
    const HelpItem items[] = {
        {"the guide", [&] { MenuLayout::findItem(control.menu(), {800}, 801)->trigger(); },
            mData.dataFolder() + HelpPageNames::kHelpDocument},
        {"the support page", [&] { MenuLayout::findItem(control.menu(), {800}, 802)->trigger(); },
            pagesFolder() + HelpPageNames::kSupport},
        {"a tutorial",
            [&] { QTest::mouseClick(buttonTitled<QAbstractButton>(control.window(), "Tutorial"), Qt::LeftButton); },
            pagesFolder() + HelpPageNames::kReadingModeTutorial},
    };
    for (const HelpItem& item : items) {
        SCOPED_TRACE(item.what);
        mData.seams().alerts().clear();
        item.trigger();
        const auto& shown = mData.seams().alerts().shown();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, formatWithStrings(LumAlert::errorText(ErrorKeys::kHelpNotOpened), {item.where}));
        // The path in the message is the file itself, whole, so it can be opened by hand.
        const std::string& text = shown[0].text;
        const std::size_t start = text.find('"');
        ASSERT_NE(start, std::string::npos) << text;
        const std::string quoted = text.substr(start + 1, text.find('"', start + 1) - start - 1);
        EXPECT_EQ(quoted, item.where);
        EXPECT_TRUE(fs::is_regular_file(quoted)) << quoted;
    }
    EXPECT_TRUE(mDesktop.opened().empty()); // the opener answered: the toolkit was never asked
}

TEST_F(HelpOpening, ADesktopWithAViewerAndABrowserShowsTheHelpAndNothingIsSaid)
{
    if (!BareDesktop::openerInstalled())
        GTEST_SKIP() << "xdg-open is not installed";
    BareDesktop desktop;
    if (!desktop.withViewer())
        GTEST_SKIP() << "no virtual display (Xvfb) could be started";
    LumControl control(3);
    const HelpItem items[] = {
        {"the guide", [&] { MenuLayout::findItem(control.menu(), {800}, 801)->trigger(); },
            mData.dataFolder() + HelpPageNames::kHelpDocument},
        {"the guide from the home window",
            [&] { QTest::mouseClick(buttonTitled<QAbstractButton>(control.wizardPanel(), "Help"), Qt::LeftButton); },
            mData.dataFolder() + HelpPageNames::kHelpDocument},
        {"the support page", [&] { MenuLayout::findItem(control.menu(), {800}, 802)->trigger(); },
            pagesFolder() + HelpPageNames::kSupport},
        {"a tutorial",
            [&] { QTest::mouseClick(buttonTitled<QAbstractButton>(control.window(), "Tutorial"), Qt::LeftButton); },
            pagesFolder() + HelpPageNames::kReadingModeTutorial},
    };
    std::string expected;
    for (const HelpItem& item : items) {
        item.trigger();
        expected += item.where + "\n";
    }
    EXPECT_EQ(desktop.shown(), expected);
    EXPECT_TRUE(mData.seams().alerts().shown().empty());
    EXPECT_TRUE(mDesktop.opened().empty());
}

} // namespace
