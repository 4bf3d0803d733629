#pragma once

// For GUI tests only: visiting the items of the running program one by one and telling what
// each of them did.

#include "support/RecordingAlertPresenter.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <QWidget>

namespace lumtest {

/// What one visited item did: the windows it opened (each closed again by the walker), the
/// pages and documents it asked the desktop to open, its alerts, the notifications it
/// posted, and whether it changed what the program shows or keeps.
struct WalkVisit {
    std::string item;
    std::vector<std::string> windows;
    std::vector<std::string> urls;
    std::vector<std::string> alerts;
    std::vector<std::string> notifications;
    bool changedState = false;
    bool disabled = false;
    std::vector<std::string> faults; // a window that would not close, a placeholder message

    /// True when the item did something a user can see or find afterwards.
    bool didWork() const;
    std::string summary() const;
};

/// Walks the running program: while it lives, every modal window that comes up is noted and
/// closed again (Cancel, as Escape would; a few windows are answered by a registered step
/// instead), the desktop's opening of "file", "http" and "https" addresses is caught, and
/// every notification of the program is counted. visit() runs one item and tells what it did.
/// Every window it meets is read first: a title, label, button, tab, field, list row or table
/// cell that shows the replacement character U+FFFD (text decoded in the wrong encoding)
/// is a fault of the visit.
class ProgramWalker final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProgramWalker)

public:
    /// fingerprint gives a text that changes whenever the program's visible or stored state
    /// does; it is taken before and after every item.
    ProgramWalker(platform::RecordingAlertPresenter& alerts, std::function<std::string()> fingerprint);
    ~ProgramWalker() override;

    /// Answers windows of the class (by its class name) with the step instead of Cancel; an
    /// empty step puts Cancel back.
    void answer(const std::string& className, std::function<void(QWidget*)> step);
    /// A window the walker leaves alone while it is set (the window the walk runs inside).
    void setHost(QWidget* host) { mHost = host; }

    /// Reads the window again, as when it came up: for a window that a step has changed.
    void look(QWidget* window) { readWindow(window); }
    /// Runs the item's action and tells what it did; the visit is kept in visits().
    WalkVisit visit(const std::string& item, const std::function<void()>& action);
    /// Records a visit that was not run (a disabled item), kept in visits().
    void recordDisabled(const std::string& item);
    const std::vector<WalkVisit>& visits() const { return mVisits; }
    /// Windows that came up larger than the screen's available area, off it, or away from
    /// where they stood when they were last hidden (unless the program placed them anew); one line each.
    const std::vector<std::string>& placementFaults() const { return mPlacementFaults; }
    /// Every text read in the windows met so far.
    const std::set<std::string>& textsRead() const { return mTextsRead; }

public slots:
    void openUrl(const QUrl& url);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void poll();
    void closeWindow(QWidget* window);
    void noteNonModalWindows(WalkVisit& visit, const std::set<QWidget*>& before);
    void measureShownWindows();
    void readWindow(QWidget* window);

    platform::RecordingAlertPresenter& mAlerts;
    std::function<std::string()> mFingerprint;
    std::map<std::string, std::function<void(QWidget*)>> mAnswers;
    QTimer mPoll;
    QPointer<QWidget> mHost;
    std::set<QWidget*> mShown; // windows shown since the walker last looked
    std::set<QWidget*> mToMeasure; // windows shown since the walker last measured them
    std::map<QWidget*, QPoint> mPlaces; // where each window stood when it was last hidden (its own top left)
    std::set<QWidget*> mPlacedByProgram; // windows the program gave a place for their showing
    std::vector<std::string> mPlacementFaults;
    std::string mItem; // the item being visited
    QPointer<QWidget> mLastWindow;
    int mLastWindowPolls = 0;
    int mUnmeasuredPolls = 0; // polls the modal window up has waited to be measured
    std::vector<std::string> mWindows;
    std::vector<std::string> mUrls;
    std::vector<std::string> mNotifications;
    std::vector<std::string> mFaults;
    std::set<std::string> mUnreadable; // texts with a replacement character, each noted once
    std::set<std::string> mTextsRead;
    std::vector<WalkVisit> mVisits;
};

} // namespace lumtest
