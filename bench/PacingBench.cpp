// Paces a text on the real event loop and clock, the deadline engine beside a 0.5 ms poll that
// restarts the chunk clock at the tick that finds the chunk due, and prints how closely each
// keeps the intended schedule and what it costs. Both show their chunks in the reading
// window's display view, drawn with the display font (on the offscreen platform unless
// another is chosen), so the cost of cutting, measuring and drawing each chunk is counted.
// With --window the whole reading window paces instead, its bars shown and following the
// play, as the program runs it.
//
// A last line gives the floor: what the event loop costs waking at the fastest chunk rate and
// doing nothing else. With --window a line before it gives the widget floor: the same wake-ups,
// each repainting one word in a bare widget, the least any view drawn as a widget can cost.

#include "core/messages/NotificationNames.h"
#include "core/settings/CurrentOptions.h"
#include "core/settings/StandardOptions.h"
#include "platform/events/Clock.h"
#include "platform/events/NotificationCenter.h"
#include "platform/events/WakeTimer.h"
#include "platform/files/FileSystem.h"
#include "reading/engine/MainViewModel.h"
#include "reading/pacing/MainViewPacing.h"
#include "reading/pacing/PacingEngine.h"
#include "reading/pacing/PacingSpeech.h"
#include "reading/pacing/ReadingAverages.h"
#include "reading/settings/OptionsSource.h"
#include "reading/speech/SpeechPreferences.h"
#include "reading/ui/engine/MainViewExpert.h"
#include "reading/ui/engine/QtTextMeasurer.h"
#include "reading/ui/frame/LumWindow.h"
#include "reading/ui/pacing/PacingTimer.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPainter>
#include <QSocketNotifier>
#include <QStaticText>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr std::int64_t kMicrosPerMinute = 60000000;

constexpr const char* kUsage
    = "Usage: PacingBench [--quick] [--load] [--prose] [--window | --engine deadline|poll] [--wpm N]\n"
      "  Paces a text at 150, 300, 600, 1000 and 1500 words per minute and prints, a line a speed,\n"
      "  how closely the chunks keep their schedule and what the play costs, then the floor: the\n"
      "  event loop alone, waking at the fastest chunk rate. A full run takes about six minutes.\n"
      "  --quick   short texts, under a minute in all\n"
      "  --load    every core kept busy meanwhile\n"
      "  --prose   the words of the system's GPL-3 licence text in place of one word repeated\n"
      "  --window  the whole reading window, both bars shown, in place of the two engines, and the\n"
      "            widget floor: the same wake-ups each repainting one word in a bare widget\n"
      "  --engine  one engine alone: deadline (the display view paced) or poll (a 0.5 ms poll)\n"
      "  --wpm     one speed alone\n"
      "  --help    this text\n";

// The default options (Center Text, a word a chunk, the default font) at the given speed.
class BenchOptions final : public OptionsSource {
public:
    explicit BenchOptions(std::int32_t wpm)
    {
        StandardOptions::defaultWindowOptions(mRec);
        mRec.speed = wpm;
        mRec.unit = 0;
    }
    void getOptions(OptRec& rec) override { rec = mRec; }

private:
    OptRec mRec {};
};

// Speech stays off in this program; the engine is handed a speech that never speaks.
class SpeechOff final : public SpeechPreferences, public PacingSpeech {
public:
    bool speakingOn() override { return false; }
    void setSpeakingOn(bool) override { }
    void voice(std::uint32_t& creator, std::uint32_t& voiceId) override { creator = voiceId = 0; }
    void setVoice(std::uint32_t, std::uint32_t) override { }
    void setSpeed(std::int32_t) override { }
    void setSpeechDone(bool) override { }
    void startSpeakingWithBuffer(const char*, std::int32_t, TextEncoding) override { }
    void resetBufferPos() override { }
    std::int32_t getBufferPos() override { return 0; }
    bool getSpeechDone() override { return true; }
    void stopSpeaking() override { }
};

class NoSums final : public ReadingAverages {
public:
    void addRun(std::int64_t, std::int64_t) override { }
};

// The view the engine paces, noting when each chunk goes up.
class OnsetView final : public PacingView {
public:
    OnsetView(PacingView& inner, platform::Clock& clock)
        : mInner(inner)
        , mClock(clock)
    {
    }
    std::int32_t displayTextBurst(
        BurstCounts& counts, std::int32_t& delay, std::int32_t& letters, bool resetLine, bool& newPage) override
    {
        const std::int32_t words = mInner.displayTextBurst(counts, delay, letters, resetLine, newPage);
        if (words > 0)
            onsets.push_back(mClock.microseconds());
        else if (atEnd)
            atEnd();
        return words;
    }
    std::int32_t shownWords() const override { return mInner.shownWords(); }
    TextOffset getStart() const override { return mInner.getStart(); }
    TextOffset current() const override { return mInner.current(); }
    const char* startWords() const override { return mInner.startWords(); }
    TextOffset startLen() const override { return mInner.startLen(); }
    TextEncoding textEncoding() const override { return mInner.textEncoding(); }
    std::int32_t getPercent() const override { return mInner.getPercent(); }
    void setPercent(std::int32_t percent) override { mInner.setPercent(percent); }
    void setPosition(TextOffset offset) override { mInner.setPosition(offset); }
    void initData(std::string_view bytes, TextEncoding encoding) override { mInner.initData(bytes, encoding); }
    bool endOfText() const override { return mInner.endOfText(); }
    bool endOfDocument() const override { return mInner.endOfDocument(); }
    void resetData() override { mInner.resetData(); }
    bool backToPos(TextOffset offset, bool& highlighted) override { return mInner.backToPos(offset, highlighted); }
    bool backBlock(bool& highlighted) override { return mInner.backBlock(highlighted); }
    void lastPage() override { mInner.lastPage(); }

    std::vector<std::int64_t> onsets;
    /// The text ran out: play is stopping.
    std::function<void()> atEnd;

private:
    PacingView& mInner;
    platform::Clock& mClock;
};

// The reading window's display view as the window builds it, shown, with the pacing view
// over its model; it counts the times it is drawn.
class ReadingView final : public QObject {
public:
    explicit ReadingView(OptionsSource& options)
        : widget(nullptr, &options)
        , pacing(widget.model(),
              MainViewPacing::Navigation {
                  [this](
                      TextOffset offset, bool& highlighted) { return widget.model().backToPos(offset, highlighted); },
                  [this](bool& highlighted) { return widget.model().backBlock(highlighted); },
                  [this] { widget.model().lastPage(); },
              })
    {
        widget.resize(800, 560);
        widget.optionsUpdate();
        widget.installEventFilter(this);
        widget.show();
        QApplication::processEvents();
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &widget && event->type() == QEvent::Paint)
            ++paints;
        return false;
    }

    MainViewExpert widget;
    MainViewPacing pacing;
    std::int64_t paints = 0;
};

struct Figures {
    double achievedErrPct = 0;
    double onsetP99Ms = 0;
    double driftMs = 0;
    double cpuMsPerS = 0;
    double wakeupsPerS = 0;
    double paintsPerS = 0;
};

// The main thread's CPU: the engine and its loop run there, and the hog's threads (--load)
// belong to the same process.
double processCpuMicros()
{
    rusage usage {};
    getrusage(RUSAGE_THREAD, &usage);
    const auto micros
        = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_usec); };
    return micros(usage.ru_utime) + micros(usage.ru_stime);
}

Figures figuresOf(const std::vector<std::int64_t>& onsets, std::int32_t wpm, double cpuMicros, double playMicros,
    std::int64_t wakeUps, std::int64_t paints)
{
    Figures f;
    if (onsets.size() < 2)
        return f;
    const double ideal = static_cast<double>(kMicrosPerMinute) / wpm;
    std::vector<double> errors;
    for (std::size_t i = 0; i < onsets.size(); ++i)
        errors.push_back(std::fabs(static_cast<double>(onsets[i] - onsets[0]) - static_cast<double>(i) * ideal));
    const double span = static_cast<double>(onsets.back() - onsets.front());
    const double achieved = static_cast<double>(onsets.size() - 1) * kMicrosPerMinute / span;
    f.achievedErrPct = std::fabs(achieved - wpm) / wpm * 100.0;
    f.driftMs = errors.back() / 1000.0;
    std::vector<double> sorted = errors;
    std::sort(sorted.begin(), sorted.end());
    f.onsetP99Ms
        = sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(0.99 * static_cast<double>(sorted.size())))]
        / 1000.0;
    f.cpuMsPerS = cpuMicros / 1000.0 / (playMicros / 1e6);
    f.wakeupsPerS = static_cast<double>(wakeUps) / (playMicros / 1e6);
    f.paintsPerS = static_cast<double>(paints) / (playMicros / 1e6);
    return f;
}

// The words of --prose, when it was given: a text whose words change from chunk to chunk, so
// that each is measured, shaped and drawn anew as in a book, where one word repeated is
// shaped once and then drawn from what was kept.
std::vector<std::string> gProseWords;

constexpr const char* kProseSource = "/usr/share/common-licenses/GPL-3";

std::vector<std::string> wordsOfFile(const char* path)
{
    std::vector<std::string> words;
    const auto bytes = platform::fs::readFile(path);
    if (!bytes)
        return words;
    std::string word;
    for (const char c : *bytes) {
        if (c == ' ' || c == '\n' || c == '\t' || c == '\r' || c == '\f') {
            if (!word.empty())
                words.push_back(std::move(word));
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty())
        words.push_back(std::move(word));
    return words;
}

std::string textOf(int words)
{
    std::string text;
    for (int i = 0; i < words; ++i) {
        text += gProseWords.empty() ? std::string("word")
                                    : gProseWords[static_cast<std::size_t>(i) % gProseWords.size()];
        text += ' ';
    }
    return text;
}

Figures runDeadline(std::int32_t wpm, int words, platform::Clock& clock)
{
    BenchOptions options(wpm);
    ReadingView reading(options);
    OnsetView view(reading.pacing, clock);
    platform::NotificationCenter center;
    SpeechOff speech;
    NoSums sums;
    PacingEngine engine(view, options, clock, center, speech, speech, sums);
    PacingTimer timer(engine, clock);
    // The load shows the first word; every one after it is paced.
    engine.loadText(textOf(words + 1), TextEncoding::MacRoman, 0);

    QEventLoop loop;
    // Watched only once the text has run out, so that the watch adds no wake-ups to the play.
    QTimer watch;
    watch.setInterval(1);
    QObject::connect(&watch, &QTimer::timeout, &loop, [&] {
        if (!engine.timerOn())
            loop.quit();
    });
    view.atEnd = [&watch] { watch.start(); };
    QApplication::processEvents();
    const std::int64_t paintsBefore = reading.paints;
    const double cpuBefore = processCpuMicros();
    const std::int64_t start = clock.microseconds();
    engine.receiveStartPlaying();
    loop.exec();
    // The play lasted from the first chunk to the stop; the watcher's last lap is not play.
    const double play = static_cast<double>(clock.microseconds() - start);
    return figuresOf(
        view.onsets, wpm, processCpuMicros() - cpuBefore, play, timer.wakeUps(), reading.paints - paintsBefore);
}

Figures runPoll(std::int32_t wpm, int words, platform::Clock& clock)
{
    BenchOptions options(wpm);
    ReadingView reading(options);
    MainViewModel& model = reading.widget.model();
    const std::string text = textOf(words + 1);
    model.initData(text, TextEncoding::MacRoman);
    model.setPosition(0);
    QApplication::processEvents();
    const std::int64_t neededMs = 60000 / wpm;
    std::vector<std::int64_t> onsets;
    std::int64_t chunkStart = clock.microseconds();
    std::int64_t wakeUps = 0;

    QEventLoop loop;
    QTimer poll;
    poll.setInterval(0);
    poll.setTimerType(Qt::PreciseTimer);
    // Qt's intervals are whole milliseconds; a 0.5 ms poll is a zero timer held back to the
    // next half millisecond.
    std::int64_t nextPoll = clock.microseconds();
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        const std::int64_t now = clock.microseconds();
        if (now < nextPoll) {
            std::this_thread::sleep_for(std::chrono::microseconds(nextPoll - now));
        }
        nextPoll += 500;
        ++wakeUps;
        const std::int64_t t = clock.microseconds();
        if (onsets.empty() || (t - chunkStart) / 1000 >= neededMs) {
            BurstCounts counts {};
            std::int32_t delay = 0;
            std::int32_t letters = 0;
            bool newPage = false;
            if (model.displayTextBurst(counts, delay, letters, false, newPage) == 0) {
                loop.quit();
                return;
            }
            onsets.push_back(t);
            chunkStart = t;
        }
    });
    const std::int64_t paintsBefore = reading.paints;
    const double cpuBefore = processCpuMicros();
    const std::int64_t start = clock.microseconds();
    poll.start();
    loop.exec();
    const double play = static_cast<double>(clock.microseconds() - start);
    return figuresOf(onsets, wpm, processCpuMicros() - cpuBefore, play, wakeUps, reading.paints - paintsBefore);
}

// Counts the paint events of a window and of every widget in it.
class PaintCounter final : public QObject {
public:
    explicit PaintCounter(QWidget& window)
    {
        window.installEventFilter(this);
        for (QWidget* child : window.findChildren<QWidget*>())
            child->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }

    std::int64_t paints = 0;
};

// The reading window as the program shows it, with the default options at the given speed:
// the engine's own timer paces it, the bars follow every readout, and every widget that is
// painted is counted.
Figures runWindow(std::int32_t wpm, int words, platform::Clock& clock)
{
    OptRec rec {};
    StandardOptions::defaultWindowOptions(rec);
    rec.speed = wpm;
    rec.unit = 0;
    // Nobody is logged on, so nothing is written.
    CurrentOptions::instance().setOptions(rec);
    auto& center = platform::NotificationCenter::instance();
    LumWindow window;
    window.show();
    // As at a logon: the control bar shows the speed and its limits, the readouts start empty.
    center.post(NotificationNames::kUserChangedNotification);
    window.initForUser();
    window.loadText(textOf(words + 1), TextEncoding::MacRoman, false);
    QApplication::processEvents();
    PacingTimer* timer = window.findChild<PacingTimer*>();
    PaintCounter counter(window);

    QEventLoop loop;
    QTimer watch;
    watch.setInterval(1);
    QObject::connect(&watch, &QTimer::timeout, &loop, [&] {
        if (!window.pacing().timerOn())
            loop.quit();
    });
    // The engine announces the time to the end with every chunk it shows; once play has
    // stopped the text has run out.
    std::vector<std::int64_t> onsets;
    const int token = 0;
    center.addObserver(&token, NotificationNames::kSetCompletionETANotification, [&](const platform::Notification&) {
        if (window.pacing().playing())
            onsets.push_back(clock.microseconds());
        else if (!watch.isActive())
            watch.start();
    });
    QApplication::processEvents();
    const std::int64_t paintsBefore = counter.paints;
    const std::int64_t wakeUpsBefore = timer != nullptr ? timer->wakeUps() : 0;
    const double cpuBefore = processCpuMicros();
    const std::int64_t start = clock.microseconds();
    center.post(NotificationNames::kStartPlayingNotification);
    loop.exec();
    const double play = static_cast<double>(clock.microseconds() - start);
    const double cpu = processCpuMicros() - cpuBefore;
    center.removeObserver(&token);
    const std::int64_t wakeUps = timer != nullptr ? timer->wakeUps() - wakeUpsBefore : 0;
    return figuresOf(onsets, wpm, cpu, play, wakeUps, counter.paints - paintsBefore);
}

// What the event loop costs when it only wakes at the chunk rate and does nothing else: the
// floor under either engine on this machine. With atWake, that is done at each wake-up too.
Figures runFloor(std::int32_t wpm, double seconds, platform::Clock& clock, const std::function<void()>& atWake = {})
{
    platform::WakeTimer wake;
    QSocketNotifier notifier(wake.descriptor(), QSocketNotifier::Read);
    const std::int64_t period = kMicrosPerMinute / wpm;
    const auto wakeUps = static_cast<std::int64_t>(seconds * 1e6) / period;
    std::int64_t count = 0;
    std::int64_t next = clock.microseconds();
    std::vector<std::int64_t> onsets;
    QEventLoop loop;
    QObject::connect(&notifier, &QSocketNotifier::activated, &loop, [&] {
        wake.acknowledge();
        onsets.push_back(clock.microseconds());
        if (atWake)
            atWake();
        if (++count >= wakeUps) {
            loop.quit();
            return;
        }
        next += period;
        wake.arm(next - clock.microseconds());
    });
    const double cpuBefore = processCpuMicros();
    const std::int64_t start = clock.microseconds();
    next = start + period;
    wake.arm(period);
    loop.exec();
    const double play = static_cast<double>(clock.microseconds() - start);
    // The wake-ups against their own schedule: the machine's lateness in waking a thread.
    onsets.insert(onsets.begin(), start);
    return figuresOf(onsets, wpm, processCpuMicros() - cpuBefore, play, count, atWake ? count : 0);
}

// The least a paced word can cost when a widget draws it: the widget only fills the word's box
// and draws the word, shaped once, in the display font of the default options.
class BareWordView final : public QWidget {
public:
    explicit BareWordView(QWidget* parent)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        OptRec rec {};
        StandardOptions::defaultWindowOptions(rec);
        const QFont font = QtTextMeasurer::displayFont(rec.font);
        setFont(font);
        mWord.setTextFormat(Qt::PlainText);
        mWord.prepare(QTransform(), font);
        const QSizeF size = mWord.size();
        mAt = QPointF(300, 250);
        mBox = QRectF(mAt, size).toAlignedRect().adjusted(-2, -2, 2, 2);
    }
    const QRect& wordBox() const { return mBox; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        painter.setPen(Qt::yellow);
        painter.drawStaticText(mAt, mWord);
    }

private:
    QStaticText mWord {QStringLiteral("word")};
    QPointF mAt;
    QRect mBox;
};

// The floor's wake-ups, each repainting the bare widget's word at once, in a window of the
// reading window's default size.
Figures runWidgetFloor(std::int32_t wpm, double seconds, platform::Clock& clock)
{
    QWidget window;
    window.resize(900, 700);
    BareWordView view(&window);
    view.setGeometry(0, 60, 900, 560);
    window.show();
    QApplication::processEvents();
    return runFloor(wpm, seconds, clock, [&view] { view.repaint(view.wordBox()); });
}

void print(const char* engine, std::int32_t wpm, const Figures& f)
{
    std::printf("%-9s %5d %10.4f %10.3f %9.3f %10.2f %10.1f %9.1f\n", engine, wpm, f.achievedErrPct, f.onsetP99Ms,
        f.driftMs, f.cpuMsPerS, f.wakeupsPerS, f.paintsPerS);
}

} // namespace

int main(int argc, char** argv)
{
    bool quick = false;
    bool load = false;
    bool wholeWindow = false;
    std::string onlyEngine;
    std::int32_t onlyWpm = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--quick") {
            quick = true;
        } else if (arg == "--load") {
            load = true;
        } else if (arg == "--prose") {
            gProseWords = wordsOfFile(kProseSource);
            if (gProseWords.empty()) {
                std::fprintf(stderr, "PacingBench: no words in %s\n", kProseSource);
                return 2;
            }
        } else if (arg == "--window") {
            wholeWindow = true;
        } else if (arg == "--engine" && i + 1 < argc
            && (std::strcmp(argv[i + 1], "deadline") == 0 || std::strcmp(argv[i + 1], "poll") == 0)) {
            onlyEngine = argv[++i];
        } else if (arg == "--wpm" && i + 1 < argc && std::atoi(argv[i + 1]) > 0) {
            onlyWpm = std::atoi(argv[++i]);
        } else {
            // --help, and anything not understood, only prints the usage: never the long run.
            std::fputs(kUsage, arg == "--help" || arg == "-h" ? stdout : stderr);
            return arg == "--help" || arg == "-h" ? 0 : 2;
        }
    }
    if (wholeWindow && !onlyEngine.empty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // Headless, as the benchmarks run; a platform named in the environment is kept.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    platform::SystemClock clock;

    std::atomic<bool> stopHog {false};
    std::vector<std::thread> hogs;
    if (load) {
        for (unsigned i = 0; i < std::max(1U, std::thread::hardware_concurrency()); ++i) {
            hogs.emplace_back([&stopHog] {
                volatile std::uint64_t spin = 0;
                while (!stopHog.load(std::memory_order_relaxed))
                    spin = spin + 1;
            });
        }
    }

    struct Line {
        const char* engine;
        std::int32_t wpm;
        Figures f;
    };
    std::vector<Line> lines;
    std::printf("%-9s %5s %10s %10s %9s %10s %10s %9s\n", "engine", "wpm", "err_pct", "p99_ms", "drift_ms", "cpu_ms/s",
        "wakeups/s", "paints/s");
    for (const std::int32_t wpm : {150, 300, 600, 1000, 1500}) {
        if (onlyWpm != 0 && wpm != onlyWpm)
            continue;
        // Short texts at the low speeds keep each run within its time.
        const double seconds = quick ? 3.0 : 40.0;
        const int words = std::min(600, std::max(10, static_cast<int>(wpm * seconds / 60.0)));
        if (wholeWindow) {
            lines.push_back({"window", wpm, runWindow(wpm, words, clock)});
            print("window", wpm, lines.back().f);
            continue;
        }
        if (onlyEngine.empty() || onlyEngine == "deadline") {
            lines.push_back({"deadline", wpm, runDeadline(wpm, words, clock)});
            print("deadline", wpm, lines.back().f);
        }
        if (onlyEngine.empty() || onlyEngine == "poll") {
            lines.push_back({"poll", wpm, runPoll(wpm, words, clock)});
            print("poll", wpm, lines.back().f);
        }
    }
    const std::int32_t floorWpm = onlyWpm != 0 ? onlyWpm : 1500;
    std::optional<Figures> widgetFloor;
    if (wholeWindow) {
        widgetFloor = runWidgetFloor(floorWpm, quick ? 2.0 : 10.0, clock);
        print("widget", floorWpm, *widgetFloor);
    }
    // The floor at the fastest speed: wake-ups alone, nothing cut or drawn.
    const Figures floor = runFloor(floorWpm, quick ? 2.0 : 10.0, clock);
    std::printf("%-9s %5d %10s %10.3f %9s %10.2f %10.1f %9s\n", "floor", floorWpm, "-", floor.onsetP99Ms, "-",
        floor.cpuMsPerS, floor.wakeupsPerS, "-");
    stopHog = true;
    for (std::thread& hog : hogs)
        hog.join();
    for (const Line& l : lines) {
        std::printf("pace engine=%s wpm=%d achieved_err_pct=%.4f onset_p99_ms=%.2f drift_ms=%.1f cpu_ms_per_s=%.1f "
                    "wakeups_per_s=%.1f paints_per_s=%.1f\n",
            l.engine, l.wpm, l.f.achievedErrPct, l.f.onsetP99Ms, l.f.driftMs, l.f.cpuMsPerS, l.f.wakeupsPerS,
            l.f.paintsPerS);
    }
    if (widgetFloor)
        std::printf("floor_widget wpm=%d onset_p99_ms=%.2f cpu_ms_per_s=%.1f wakeups_per_s=%.1f paints_per_s=%.1f\n",
            floorWpm, widgetFloor->onsetP99Ms, widgetFloor->cpuMsPerS, widgetFloor->wakeupsPerS,
            widgetFloor->paintsPerS);
    std::printf("floor wpm=%d onset_p99_ms=%.2f cpu_ms_per_s=%.1f wakeups_per_s=%.1f\n", floorWpm, floor.onsetP99Ms,
        floor.cpuMsPerS, floor.wakeupsPerS);
    return 0;
}
