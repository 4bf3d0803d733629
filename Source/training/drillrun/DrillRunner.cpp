/*
 * Runs a drill's sessions in order through the seams and stops at the first that does not finish.
 * performWarmupDrill sends image lists straight to the paced runner; for texts it first needs a
 * base reading speed, then hands over to performDrill. That checks the goal once and calls
 * runTextSession for each session, which asks the user, gets the text, reads the options, applies
 * the speed and runs. The text must come before the speed, because the pace is measured on it.
 */
#include "training/drillrun/DrillRunner.h"

#include "core/files/LumFile.h"
#include "core/messages/DisplayKeys.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/users/NameCheck.h"
#include "platform/text/StringTables.h"
#include "training/drillrun/OverrideCalc.h"
#include "training/drillrun/SessionSpeed.h"
#include "training/speed/SpeedRows.h"

#include <algorithm>

namespace {

// A fixed text of the program: the drill is refused before its first session.
constexpr const char* kGoalNotSet = "This drill utilizes your current Goal Speed to determine pacing speeds. Your "
                                    "current Goal Speed is currently not set. You must set your Goal Speed to "
                                    "perform this drill.";

} // namespace

DrillRunner::DrillRunner(DrillRunSeams& seams)
    : mSeams(seams)
{
}

std::string DrillRunner::storyLine(const DrillSessionRec& session)
{
    return "Drill Text Set: " + sessionName(session.textSet) + ", Drill Text: " + sessionName(session.textName);
}

bool DrillRunner::isImageListDrill(const DrillEntry& drill)
{
    // The empty test comes first, since front() on an empty vector is undefined.
    return !drill.sessions.empty()
        && mSeams.isImageList(
            sessionName(drill.sessions.front().textSet), sessionName(drill.sessions.front().textName));
}

// Takes the names in the order given and reports only the first bad one. The session number in the
// message counts from 1, so index 0 is told as session 1.
bool DrillRunner::checkNames(std::size_t index, std::initializer_list<std::string> names, const char* noneKey)
{
    const std::string session = std::to_string(index + 1);
    for (const std::string& name : names) {
        const NameProblem problem = checkPathName(name, kMaxSetNameBytes);
        if (problem == NameProblem::None)
            continue;
        mSeams.alert(problem == NameProblem::Empty
                ? formatWithStrings(LumAlert::errorText(noneKey), {session})
                : formatWithStrings(LumAlert::errorText(ErrorKeys::kDrillSessionNameNotAllowed), {session, name}),
            0);
        return false;
    }
    return true;
}

bool DrillRunner::goalCheck(const DrillEntry& drill)
{
    // One goal-based session is enough to refuse the whole drill before its first dialog, even if
    // the user would have chosen the manual speed there.
    const bool needsGoal = std::any_of(drill.sessions.begin(), drill.sessions.end(),
        [](const DrillSessionRec& s) { return SessionSpeed::needsGoal(s.speedType); });
    if (!needsGoal || mSeams.goal() > 0)
        return true;
    // Both answers refuse the drill: agreeing only posts the request, and the drill is not resumed
    // from here.
    if (mSeams.alert(kGoalNotSet, 1) == 1)
        mSeams.postSetGoal();
    return false;
}

bool DrillRunner::applySpeed(
    OptRec& rec, const DrillSessionRec& session, bool manual, std::int32_t brs, const TextPace& pace)
{
    const std::int32_t goal = mSeams.goal();
    SessionSpeed::Paced speed;
    if (manual) {
        const OverrideCalc calc(mSeams.overridePrefs(), brs, goal, pace);
        // goalCheck looks only at the sessions' own speed types, so a manual speed that depends on
        // the goal has to be tested here, once the dialog has been answered.
        if (calc.needsGoal() && goal <= 0) {
            if (mSeams.alert(kGoalNotSet, 1) == 1)
                mSeams.postSetGoal();
            return false;
        }
        speed = {calc.speed(), calc.unit()};
        // A fresh DelayRec replaces the preset's delay settings; a session at its own speed keeps
        // them.
        if (calc.ignoreFineTune())
            rec.delay = DelayRec {};
    } else {
        speed = SessionSpeed::paced(session, brs, goal, pace);
    }
    // Tested before the value is cast to the record's 32-bit speed, since a larger value would no
    // longer be recognizable after the cast.
    if (!SpeedRows::paceable(speed.speed)) {
        mSeams.alert(formatWithStrings(LumAlert::errorText(ErrorKeys::kDrillSpeedOutOfRange),
                         {std::to_string(speed.speed), sessionName(session.textName)}),
            0);
        return false;
    }
    rec.speed = static_cast<std::int32_t>(speed.speed);
    rec.unit = static_cast<std::uint16_t>(speed.unit);
    return true;
}

DrillRunner::Outcome DrillRunner::runTextSession(
    const DrillEntry& drill, std::size_t index, const std::string& setName, bool useClipboard, std::int32_t brs)
{
    const DrillSessionRec& session = drill.sessions[index];
    const SessionChoice choice = mSeams.sessionDialog(drill, static_cast<int>(index) + 1, setName);
    if (choice.aborted)
        return Outcome::Aborted;

    // Every way a session cannot run says why; a missing file or option set is told by its store.
    SessionRun run;
    const std::string textSet = sessionName(session.textSet);
    const std::string textName = sessionName(session.textName);
    if (useClipboard) {
        std::optional<std::string> clip = mSeams.clipboardText();
        // Cleaned before the test for emptiness, so a clipboard that cleaning leaves with nothing
        // is refused as well.
        if (clip)
            LumFile::cleanData(*clip, false);
        if (!clip || clip->empty()) {
            mSeams.alert(LumAlert::errorText(ErrorKeys::kClipboardEmpty), 0);
            return Outcome::NoText;
        }
        run.text = std::move(*clip);
        run.encoding = TextEncoding::Utf8;
    } else {
        // Only this branch checks the text names: a clipboard session does not read the named
        // text, though its story line still shows the names.
        if (!checkNames(index, {textSet, textName}, ErrorKeys::kDrillSessionNoText))
            return Outcome::NoText;
        std::optional<std::string> text = mSeams.drillText(textSet, textName);
        if (!text)
            return Outcome::NoText;
        if (text->empty()) {
            mSeams.alert(formatWithStrings(LumAlert::errorText(ErrorKeys::kDrillTextEmpty), {textName, textSet}), 0);
            return Outcome::NoText;
        }
        run.text = std::move(*text);
        // The encoding is set together with the text because the two sources differ; with the
        // wrong one, accented letters would be misread.
        run.encoding = TextEncoding::MacRoman;
    }

    const std::string optSet = sessionName(session.optSet);
    // The option's own name is looked up inside its set, never made a path.
    if (!checkNames(index, {optSet}, ErrorKeys::kDrillSessionNoOptions))
        return Outcome::NoOptions;
    std::optional<OptRec> rec = mSeams.presetOptions(optSet, sessionName(session.optName));
    if (!rec)
        return Outcome::NoOptions;
    // Counted as the run will count it, whether a drill text or the clipboard's.
    if (!applySpeed(*rec, session, choice.manual, brs, TextPace::of(run.text)))
        return Outcome::BadSpeed;
    // Copied after applySpeed has succeeded, so the runner gets the session's speed and unit in
    // place of the preset's.
    run.options = *rec;
    run.storyLine = storyLine(session);
    mSeams.runSession(run);
    return Outcome::Finished;
}

DrillRunner::Outcome DrillRunner::performDrill(
    const DrillEntry& drill, const std::string& setName, bool useClipboard, std::int32_t brs)
{
    if (drill.sessions.empty())
        return Outcome::Empty;
    if (!goalCheck(drill))
        return Outcome::NeedsGoal;
    for (std::size_t i = 0; i < drill.sessions.size(); ++i) {
        // Sessions that have already run are not undone: an abort in the dialog of session 3
        // returns Aborted after two have run.
        const Outcome outcome = runTextSession(drill, i, setName, useClipboard, brs);
        if (outcome != Outcome::Finished)
            return outcome;
    }
    return Outcome::Finished;
}

DrillRunner::Outcome DrillRunner::performWarmupDrill(const DrillEntry& drill, const std::string& setName)
{
    if (drill.sessions.empty())
        return Outcome::Empty;
    // The first session decides for the whole drill; the loop then hands over every session as an
    // image list.
    if (isImageListDrill(drill)) {
        for (const DrillSessionRec& session : drill.sessions) {
            SessionRun run;
            run.imageList = true;
            run.imageSet = sessionName(session.textSet);
            run.imageFile = sessionName(session.textName);
            run.storyLine = storyLine(session);
            mSeams.runSession(run);
        }
        return Outcome::Finished;
    }
    const std::int32_t brs = mSeams.brs();
    // Tested after the image lists, which need no speed. Agreeing to the test still ends this
    // drill with NeedsBrs.
    if (brs <= 0) {
        if (mSeams.alert(platform::StringTables::instance().text(DisplayKeys::kTable, DisplayKeys::kTestNotTaken), 1)
            == 1)
            mSeams.takeSelfPacedTest();
        return Outcome::NeedsBrs;
    }
    return performDrill(drill, setName, false, brs);
}
