/*
 * Runs one action of a live Qt program at a time and reports what came of it, closing the windows
 * that come up so the walk can go on unattended. An application-wide event filter notes showings
 * and hidings, while a repeating timer measures, reads and closes modal windows, even inside the
 * nested event loop of a dialog's exec(). Windows, addresses, notifications and faults are
 * appended to shared logs; visit() remembers the log lengths before the action and takes what was
 * added after it. Windows that are not modal are read and hidden by visit() itself once they have
 * been measured. Measuring has to come before closing, since a hidden window can no longer be
 * checked for its place.
 */
#include "ProgramWalker.h"

#include "core/messages/NotificationNames.h"
#include "platform/events/NotificationCenter.h"
#include "platform/qt/WindowPlacer.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace lumtest {

namespace {

// Words of a message that stands in for a missing feature.
constexpr const char* kPlaceholderWords[] = {"not yet", "placeholder", "coming soon", "not implemented", "todo"};

// Takes a copy so it can be lowered in place: "Not Yet available" becomes "not yet available" and
// matches "not yet". A match inside a longer word counts too.
bool isPlaceholder(std::string text)
{
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // bytes of UTF-8 text can be where char is signed.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* word : kPlaceholderWords)
        if (text.find(word) != std::string::npos)
            return true;
    return false;
}

// Gives the class name alone for an untitled window, otherwise for example QDialog "Open". Fault
// texts are built from this, so the title at the time of the call becomes part of them.
std::string describe(const QWidget* window)
{
    std::string name = window->metaObject()->className();
    const QString title = window->windowTitle();
    if (!title.isEmpty())
        name += " \"" + title.toStdString() + "\"";
    return name;
}

// Windows of the program a user sees, not menus or tool tips.
std::set<QWidget*> shownWindows()
{
    std::set<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || qobject_cast<QMenu*>(w))
            continue;
        const Qt::WindowType type = w->windowType();
        if (type == Qt::ToolTip || type == Qt::Popup)
            continue;
        shown.insert(w);
    }
    return shown;
}

// Copies the entries from index from to the end: with five entries and from 3, the last two. from
// must not exceed the size, which holds for the walker's logs because they only grow.
template<class T> std::vector<T> since(const std::vector<T>& all, std::size_t from)
{
    return {all.begin() + static_cast<std::ptrdiff_t>(from), all.end()};
}

std::string join(const std::vector<std::string>& parts)
{
    std::string out;
    for (const std::string& p : parts)
        out += (out.empty() ? "" : ", ") + p;
    return out;
}

// Every text the window shows in its title and widgets, with where it stands.
std::vector<std::pair<std::string, QString>> shownTexts(QWidget* window)
{
    // The title goes in first, so the result is never empty. findChildren goes down through all
    // levels and does not look at visibility, so texts on hidden pages are read as well.
    std::vector<std::pair<std::string, QString>> texts {{"title", window->windowTitle()}};
    const auto where = [](const QWidget* w, const char* kind) {
        std::string name = std::string(w->metaObject()->className()) + " " + kind;
        if (!w->objectName().isEmpty())
            name += " " + w->objectName().toStdString();
        return name;
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (auto* label = qobject_cast<QLabel*>(w))
            texts.emplace_back(where(w, "label"), label->text());
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            texts.emplace_back(where(w, "button"), button->text());
        else if (auto* box = qobject_cast<QGroupBox*>(w))
            texts.emplace_back(where(w, "box"), box->title());
        else if (auto* field = qobject_cast<QLineEdit*>(w))
            texts.emplace_back(where(w, "field"), field->text());
        else if (auto* edit = qobject_cast<QPlainTextEdit*>(w))
            texts.emplace_back(where(w, "text"), edit->toPlainText());
        else if (auto* rich = qobject_cast<QTextEdit*>(w))
            texts.emplace_back(where(w, "text"), rich->toPlainText());
        else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                texts.emplace_back(where(w, "tab"), tabs->tabText(i));
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < combo->count(); ++i)
                texts.emplace_back(where(w, "item"), combo->itemText(i));
        }
        // Stands apart from the chain above because it looks at the model, not at a text of the
        // widget. A header is an item view on the same model too, so a table's cells appear again
        // under the header's class name.
        if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model()) {
            // Rows of lists and tables, and the items of a tree's first level.
            const QAbstractItemModel* model = view->model();
            for (int row = 0; row < model->rowCount(); ++row)
                for (int column = 0; column < model->columnCount(); ++column)
                    texts.emplace_back(
                        where(w, "row"), model->data(model->index(row, column), Qt::DisplayRole).toString());
            for (int column = 0; column < model->columnCount(); ++column)
                texts.emplace_back(where(w, "heading"), model->headerData(column, Qt::Horizontal).toString());
        }
    }
    return texts;
}

} // namespace

// Faults and the disabled mark do not count as work: an item that only produced a fault is still
// reported as silent.
bool WalkVisit::didWork() const
{
    return !windows.empty() || !urls.empty() || !alerts.empty() || !notifications.empty() || changedState;
}

// Leaves out empty parts, giving for example: Open: windows [QDialog "Open"] changed state. SILENT
// is kept for an item that was run and did nothing, so a disabled one reads just: Print: disabled.
std::string WalkVisit::summary() const
{
    std::string out = item + ":";
    if (disabled)
        out += " disabled";
    if (!windows.empty())
        out += " windows [" + join(windows) + "]";
    if (!urls.empty())
        out += " opened [" + join(urls) + "]";
    if (!alerts.empty())
        out += " alerts [" + join(alerts) + "]";
    if (!notifications.empty())
        out += " posted [" + join(notifications) + "]";
    if (changedState)
        out += " changed state";
    if (!faults.empty())
        out += " FAULTS [" + join(faults) + "]";
    if (!disabled && !didWork())
        out += " SILENT";
    return out;
}

// The alert presenter is held by reference and must outlive the walker. A QApplication must
// already exist, as the event filter is installed on it.
ProgramWalker::ProgramWalker(platform::RecordingAlertPresenter& alerts, std::function<std::string()> fingerprint)
    : mAlerts(alerts)
    , mFingerprint(std::move(fingerprint))
{
    // Handlers are set per scheme for the whole process, so a second walker would take them over
    // from the first. Qt calls the slot by its name, which therefore has to stay an invokable slot
    // taking a QUrl.
    for (const char* scheme : {"file", "http", "https"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "openUrl");
    for (const char* name : NotificationNames::kAll)
        platform::NotificationCenter::instance().addObserver(
            this, name, [this, name](const platform::Notification&) { mNotifications.emplace_back(name); });
    qApp->installEventFilter(this);
    connect(&mPoll, &QTimer::timeout, this, &ProgramWalker::poll);
    mPoll.start(5);
}

// The notification centre and the URL handlers refer to this object, so both must be released
// before it is gone.
ProgramWalker::~ProgramWalker()
{
    qApp->removeEventFilter(this);
    platform::NotificationCenter::instance().removeObserver(this);
    for (const char* scheme : {"file", "http", "https"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

// A later step for the same class replaces the earlier one.
void ProgramWalker::answer(const std::string& className, std::function<void(QWidget*)> step)
{
    if (step)
        mAnswers[className] = std::move(step);
    else
        mAnswers.erase(className);
}

void ProgramWalker::openUrl(const QUrl& url)
{
    mUrls.push_back(url.toString().toStdString());
}

// Installed on the application, so it sees the events of every object in the main thread. It only
// takes notes and passes the event on, since the base class returns false.
bool ProgramWalker::eventFilter(QObject* watched, QEvent* event)
{
    // Each showing of a window is new, also when the same dialog comes up again at once.
    if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
        auto* window = static_cast<QWidget*>(watched);
        // Two sets, because they are emptied at different moments: mToMeasure when the window has
        // settled, mShown when poll() reads and closes it.
        mShown.insert(window);
        mToMeasure.insert(window);
        // Given a place by the program for this showing (Qt marks the move; this filter sees
        // the window before the placer does): it stands there, not where it was.
        if (window->testAttribute(Qt::WA_Moved))
            mPlacedByProgram.insert(window);
        else
            mPlacedByProgram.erase(window);
    }
    if (event->type() == QEvent::Hide && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
        auto* window = static_cast<QWidget*>(watched);
        // Only a window that stood somewhere has a place to come back to: one hidden before the
        // window system framed and placed it has not.
        if (mToMeasure.count(window)) {
            mToMeasure.erase(window);
            mPlaces.erase(window);
            return QObject::eventFilter(watched, event);
        }
        // The window's own top left: by the time it is hidden the window system has taken its
        // frame away.
        const QPoint place = window->geometry().topLeft();
        // The first place recorded for a window also ties its entries to its destruction. Without
        // that, a new window allocated at the same address would be compared with the place of the
        // old one.
        if (mPlaces.try_emplace(window, place).second)
            connect(window, &QObject::destroyed, this, [this, window] {
                mPlaces.erase(window);
                mPlacedByProgram.erase(window);
            });
        else
            mPlaces[window] = place;
    }
    return QObject::eventFilter(watched, event);
}

// Measured once a window is up, placed by the program as it is shown: with a window manager,
// once it framed the window and every move asked of it arrived.
void ProgramWalker::measureShownWindows()
{
    const std::set<QWidget*> shown = shownWindows();
    for (auto it = mToMeasure.begin(); it != mToMeasure.end();) {
        QWidget* window = *it;
        // The test against the shown windows comes first, so the pointer is used only when it
        // belongs to a live window. Windows that are not ready stay in the set for the next call.
        if (!shown.count(window) || !platform::WindowPlacer::isSettled(window)) {
            ++it;
            continue;
        }
        it = mToMeasure.erase(it);
        const std::string during = mItem.empty() ? std::string() : " (" + mItem + ")";
        const QRect frame = platform::WindowPlacer::frameRect(window);
        const QRect area = window->screen()->availableGeometry();
        const auto size = [](const QRect& r) { return std::to_string(r.width()) + " x " + std::to_string(r.height()); };
        const auto at
            = [](const QPoint& p) { return "(" + std::to_string(p.x()) + ", " + std::to_string(p.y()) + ")"; };
        // Size is checked first, because a frame larger than the area can never lie inside it and
        // would be reported for the wrong reason. Partly outside is enough for the second fault:
        // in an area 1280 wide starting at 0, a frame 400 wide at x 1000 ends beyond the edge.
        if (frame.width() > area.width() || frame.height() > area.height())
            mPlacementFaults.push_back(
                describe(window) + " is " + size(frame) + ", larger than the available area " + size(area) + during);
        else if (!area.contains(frame))
            mPlacementFaults.push_back(describe(window) + " stands off the screen at " + at(frame.topLeft()) + during);
        // Compares the window's own top left, the same measure taken on hiding, and not the
        // frame's. The match is exact, so a shift of one pixel is a fault. A window shown for the
        // first time has no entry and is skipped.
        const auto hidden = mPlaces.find(window);
        if (hidden != mPlaces.end() && !mPlacedByProgram.count(window)
            && hidden->second != window->geometry().topLeft())
            mPlacementFaults.push_back(describe(window) + " came back at " + at(window->geometry().topLeft())
                + ", not at " + at(hidden->second) + " where it was" + during);
    }
}

// Keeps each text for textsRead() and reports those holding the replacement character.
void ProgramWalker::readWindow(QWidget* window)
{
    for (const auto& [where, text] : shownTexts(window)) {
        mTextsRead.insert(text.toStdString());
        if (!text.contains(QChar::ReplacementCharacter))
            continue;
        std::string fault = describe(window) + " shows \"" + text.toStdString() + "\" in its " + where;
        // The whole fault text is the key, so it is reported once in the walker's life, in the
        // visit that met it first. Windows that stay up are read again on each visit and would
        // otherwise repeat it.
        if (mUnreadable.insert(fault).second)
            mFaults.push_back(std::move(fault));
    }
}

// Runs on each timer tick and handles the active modal window. Measuring comes first, so a window
// that has just settled can be read and closed in the same tick.
void ProgramWalker::poll()
{
    measureShownWindows();
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || modal == mHost)
        return;
    // A window is closed only once it stands where the program put it, and has been measured
    // (or, never exposed, after a while).
    if (mToMeasure.count(modal) && ++mUnmeasuredPolls < 1000)
        return;
    mUnmeasuredPolls = 0;
    // Erasing succeeds once per showing, so a window is read and closed a single time, and later
    // ticks fall through to the check below.
    if (mShown.erase(modal)) {
        if (std::getenv("LUM_WALK_TRACE"))
            std::fprintf(stderr, "walk: window %s\n", describe(modal).c_str());
        mLastWindow = modal;
        mLastWindowPolls = 0;
        mWindows.push_back(describe(modal));
        readWindow(modal);
        closeWindow(modal);
        return;
    }
    // Still up a while after Cancel: a window that does not close the usual way.
    if (modal == mLastWindow && ++mLastWindowPolls % 40 == 0) {
        if (mLastWindowPolls == 40)
            mFaults.push_back(describe(modal) + " did not close on Cancel");
        modal->hide();
    }
}

// The lookup uses the exact class name, so a step registered for a base class does not answer a
// derived one. The step has to get the window closed itself; if it stays up, poll() reports and
// hides it.
void ProgramWalker::closeWindow(QWidget* window)
{
    if (auto it = mAnswers.find(window->metaObject()->className()); it != mAnswers.end()) {
        it->second(window);
        return;
    }
    if (auto* dialog = qobject_cast<QDialog*>(window))
        dialog->reject();
    else
        window->close();
}

// Reads the host and the windows that were already up as well, but lists and hides only those that
// are new since before. Hiding also records their place, against which the next showing is
// checked.
void ProgramWalker::noteNonModalWindows(WalkVisit& visit, const std::set<QWidget*>& before)
{
    for (QWidget* w : shownWindows()) {
        readWindow(w);
        if (before.count(w) || w == mHost)
            continue;
        visit.windows.push_back(describe(w));
        w->hide();
    }
}

WalkVisit ProgramWalker::visit(const std::string& item, const std::function<void()>& action)
{
    WalkVisit v;
    v.item = item;
    // Log lengths before the action. A visit made from inside another's action adds to the same
    // logs, so its entries show up in the outer visit too.
    const std::size_t windows = mWindows.size(), urls = mUrls.size(), notes = mNotifications.size(),
                      faults = mFaults.size(), alerts = mAlerts.shown().size();
    const std::set<QWidget*> before = shownWindows();
    const std::string state = mFingerprint();
    if (std::getenv("LUM_WALK_TRACE"))
        std::fprintf(stderr, "walk: %s\n", item.c_str());
    // Placement faults name the item being visited; the former name is put back afterwards for a
    // visit nested in another.
    const std::string outer = mItem;
    mItem = item;
    action();
    QApplication::processEvents();
    // The windows the item left up are measured where they stand before they are closed.
    const auto measured = [this] {
        measureShownWindows();
        const std::set<QWidget*> shown = shownWindows();
        // Menus and popups also enter mToMeasure but are never measured, so only windows counted
        // as shown may hold up the wait.
        return std::none_of(mToMeasure.begin(), mToMeasure.end(), [&](QWidget* w) { return shown.count(w) > 0; });
    };
    // The wait keeps the event loop running, so the timer goes on closing modal windows meanwhile.
    // Its fault is logged before the faults are collected and so belongs to this visit.
    if (!QTest::qWaitFor(measured, 5000))
        mFaults.push_back("a window it opened never stood where it was put");
    mItem = outer;
    // Order matters here: this assignment would wipe the windows that noteNonModalWindows() adds,
    // and the faults are taken after it because reading those windows can log more.
    v.windows = since(mWindows, windows);
    noteNonModalWindows(v, before);
    v.urls = since(mUrls, urls);
    v.notifications = since(mNotifications, notes);
    v.faults = since(mFaults, faults);
    for (std::size_t i = alerts; i < mAlerts.shown().size(); ++i) {
        const std::string& text = mAlerts.shown()[i].text;
        v.alerts.push_back(text);
        // A placeholder message is both an alert and a fault. The fault goes into this visit alone
        // and not into the shared log.
        if (isPlaceholder(text))
            v.faults.push_back("placeholder message: " + text);
    }
    // Taken after the new windows were hidden, so it compares the program as it stands once they
    // are out of the way.
    v.changedState = mFingerprint() != state;
    mVisits.push_back(v);
    return v;
}

// Keeps the item in the list without running anything, so a report over visits() accounts for it.
void ProgramWalker::recordDisabled(const std::string& item)
{
    WalkVisit v;
    v.item = item;
    v.disabled = true;
    mVisits.push_back(v);
}

} // namespace lumtest
