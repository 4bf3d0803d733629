// The desktop's opener as the program runs it: a real process whose exit status, or its still
// running after a while, decides whether the address was shown. Each opener here is a small
// script that notes the argument it was given and then ends the way a real opener does.
#include "platform/qt/DesktopOpener.h"

#include "support/OpenedAddresses.h"
#include "support/TempDir.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

/// Runs the given program as the opener while it lives; then the tests' default again (every
/// address straight to the toolkit).
class OpenerProgram final {
public:
    explicit OpenerProgram(const std::string& program) { platform::DesktopOpener::setProgramForTesting(program); }
    ~OpenerProgram() { platform::DesktopOpener::setProgramForTesting({}); }
    OpenerProgram(const OpenerProgram&) = delete;
    OpenerProgram& operator=(const OpenerProgram&) = delete;
};

/// An opener script in a folder of its own: it writes the argument it got to "got" and its
/// process id to "pid", then runs the given ending.
class ScriptedOpener final {
public:
    explicit ScriptedOpener(const std::string& ending)
    {
        mPath = mFolder.write("opener",
            "#!/bin/sh\nprintf '%s' \"$1\" > '" + mFolder.file("got") + "'\necho $$ > '" + mFolder.file("pid") + "'\n"
                + ending + "\n");
        ::chmod(mPath.c_str(), 0755);
    }
    const std::string& path() const { return mPath; }
    std::string got() const { return lumtest::readAll(mFolder.file("got")); }
    pid_t pid() const { return static_cast<pid_t>(std::stol(lumtest::readAll(mFolder.file("pid")))); }
    bool ran() const { return fs::exists(mFolder.file("got")); }

private:
    lumtest::TempDir mFolder;
    std::string mPath;
};

QUrl aDocumentWithSpaces()
{
    return QUrl::fromLocalFile(QStringLiteral("/tmp/a folder/Lumivarro Quarn Help.pdf"));
}

TEST(DesktopOpener, TheOpenersExitStatusSaysWhetherTheAddressWasShown)
{
    struct Case {
        const char* ending;
        bool shown;
    };
    const Case cases[] = {
        {"exit 0", true}, {"exit 3", false}, // no method available for the address
        {"exit 4", false}, // the program it ran failed
        {"exit 2", false}, // the file is not there
        {"kill -KILL $$", false}, // ended by a signal
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ending);
        const ScriptedOpener script(c.ending);
        const OpenerProgram program(script.path());
        EXPECT_EQ(platform::DesktopOpener::open(aDocumentWithSpaces()), c.shown);
        EXPECT_EQ(script.got(), "/tmp/a folder/Lumivarro Quarn Help.pdf"); // the path, not an encoded address
    }
}

TEST(DesktopOpener, AWebAddressIsHandedOverWhole)
{
    const ScriptedOpener script("exit 0");
    const OpenerProgram program(script.path());
    EXPECT_TRUE(platform::DesktopOpener::open(QUrl(QStringLiteral("https://example.org/help/support.html?a=1#top"))));
    EXPECT_EQ(script.got(), "https://example.org/help/support.html?a=1#top");
}

// A viewer run in the foreground keeps the opener running: that is a document being shown, and
// the viewer must outlive the call.
TEST(DesktopOpener, AnOpenerStillRunningAfterTheWaitHasShownItAndIsLeftRunning)
{
    const ScriptedOpener script("exec sleep 60");
    const OpenerProgram program(script.path());
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(platform::DesktopOpener::open(aDocumentWithSpaces()));
    const qint64 waited = clock.elapsed();
    EXPECT_GE(waited, platform::DesktopOpener::kAnswerWaitMs - 100);
    EXPECT_LT(waited, platform::DesktopOpener::kAnswerWaitMs + 2000);

    ASSERT_TRUE(script.ran());
    const pid_t viewer = script.pid();
    EXPECT_EQ(::kill(viewer, 0), 0) << "the viewer was ended with the call";
    ::kill(viewer, SIGTERM);
    // Once it ends, the process is collected: nothing of it stays behind.
    for (int i = 0; i < 200 && ::kill(viewer, 0) == 0; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    EXPECT_NE(::kill(viewer, 0), 0) << "the ended viewer was never collected";
}

// Where the opener is not installed at all, the toolkit's own ways are tried.
TEST(DesktopOpener, WithoutTheOpenerTheToolkitIsAsked)
{
    const lumtest::TempDir nowhere;
    const OpenerProgram program(nowhere.file("xdg-open"));
    const lumtest::OpenedAddresses toolkit;
    EXPECT_TRUE(platform::DesktopOpener::open(aDocumentWithSpaces()));
    ASSERT_EQ(toolkit.opened().size(), 1u);
    EXPECT_EQ(toolkit.opened()[0], aDocumentWithSpaces());
}

} // namespace
