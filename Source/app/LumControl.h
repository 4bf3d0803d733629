#pragma once

#include "platform/NotificationCenter.h"

#include <QObject>

class LicenseAgreementPanel;
class LumAbout;
class LumWindow;
class QAction;
class QMenuBar;

/// The application controller: start-up, the menus, the task codes of the activities,
/// and shut-down.
class LumControl final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LumControl)

public:
    explicit LumControl(QObject* parent = nullptr);
    ~LumControl() override;

    /// Stage 1 of start-up: prunes the menus, probes the data folder, creates "Users" and
    /// the other standard folders, sets the window's minimum size and registers the
    /// observers. False when the program must quit (the user has been told why).
    bool awakeFromNib();
    /// Stage 2: once the event loop runs.
    void applicationDidFinishLaunching();
    /// Shut-down; runs on every quit.
    void applicationWillTerminate();

    void adjustMenus();
    /// Prunes a menu bar for an edition (the build's own edition in adjustMenus).
    static void pruneMenus(QMenuBar* menuBar, int edition);
    bool lockedVolume();
    /// Unpacks the built-in test sets and e-books when the data folder lacks them.
    void checkForTests();
    /// Whether start-up unpacks the test packages, for a count of stories of the first set.
    static bool needsTestPackages(int storyCount) { return storyCount < 30; }
    /// Whether start-up unpacks the e-book package, for a count of ".txt" files in "eBooks".
    static bool needsEBookPackage(int textCount) { return textCount <= 100; }
    bool speechAvailable();
    /// Creates the standard folders of the data folder that are missing.
    void createStandardFolders();
    bool validateMenuItem(const QAction* item) const;

    // Observers of the five notifications.
    void launchWizardScreen(const platform::Notification& note);
    void launchStartupPanel(const platform::Notification& note);
    void performAdminTask(const platform::Notification& note);
    void performMenuTask(const platform::Notification& note);
    void selectGameTask(const platform::Notification& note);

    // Menu commands.
    void about();
    void showHelp();
    void onlineHelp();
    void tipOfTheDay();
    void startWizard();
    void startWizardWithCourseMode();
    void quit();

    LumWindow* window() const { return mWindow; }
    QMenuBar* menu() const { return mMenu; }
    LumAbout* aboutPanel() const { return mAboutPanel; }
    LicenseAgreementPanel* licenseAgreementPanel() const { return mLicenseAgreementPanel; }
    bool quitRequested() const { return mQuitRequested; }

private:
    void connectMenuCommands();
    void registerObservers();

    LumWindow* mWindow;
    QMenuBar* mMenu;
    LumAbout* mAboutPanel;
    LicenseAgreementPanel* mLicenseAgreementPanel;
    bool mQuitRequested = false;
    bool mTerminated = false;
};
