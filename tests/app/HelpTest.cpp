// The help the program ships: the user guide as the build makes it, the help pages with every
// link inside them, and the menu items and buttons that open them. Addresses handed to the
// desktop are recorded instead of opened.
#include "app/LumControl.h"
#include "app/MenuLayout.h"
#include "core/files/HelpPageNames.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/ui/files/ObjUtilsQt.h"
#include "core/ui/logon/LoginPanel.h"
#include "course/ui/home/StartupPanel.h"
#include "course/ui/home/WizardPanel.h"
#include "platform/text/PdfText.h"
#include "platform/text/StringTables.h"
#include "reading/ui/frame/LumWindow.h"
#include "support/OpenedAddresses.h"
#include "support/RecordingAlertPresenter.h"
#include "support/TempDir.h"

#include <QAbstractButton>
#include <QAction>
#include <QDesktopServices>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>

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

// A desktop with no PDF viewer and no browser: the handler it has for the address cannot take
// it, so the desktop opens nothing.
class NothingOpens final {
public:
    NothingOpens()
    {
        for (const char* scheme : {"file", "http", "https"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &mDesktop, "noProgramForThis");
    }
    ~NothingOpens()
    {
        for (const char* scheme : {"file", "http", "https"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    NothingOpens(const NothingOpens&) = delete;
    NothingOpens& operator=(const NothingOpens&) = delete;

private:
    QObject mDesktop;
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

TEST_F(HelpOpening, ADesktopThatOpensNothingSaysWhereTheHelpIs)
{
    LumControl control(3);
    struct Case {
        const char* what;
        QAction* item;
        std::string where;
    };
    const Case cases[] = {
        {"the guide", MenuLayout::findItem(control.menu(), {800}, 801),
            mData.dataFolder() + HelpPageNames::kHelpDocument},
        {"the support page", MenuLayout::findItem(control.menu(), {800}, 802), pagesFolder() + HelpPageNames::kSupport},
    };
    const NothingOpens desktop;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.item);
        mData.seams().alerts().clear();
        c.item->trigger();
        const auto& shown = mData.seams().alerts().shown();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, formatWithStrings(LumAlert::errorText(ErrorKeys::kHelpNotOpened), {c.where}));
        // The path in the message is the file itself, whole, so it can be opened by hand.
        const std::string& text = shown[0].text;
        const std::size_t start = text.find('"');
        ASSERT_NE(start, std::string::npos) << text;
        const std::string quoted = text.substr(start + 1, text.find('"', start + 1) - start - 1);
        EXPECT_EQ(quoted, c.where);
        EXPECT_TRUE(fs::is_regular_file(quoted)) << quoted;
    }
    EXPECT_TRUE(mDesktop.opened().empty());
}

} // namespace
