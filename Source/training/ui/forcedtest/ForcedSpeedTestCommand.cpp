#include "training/ui/forcedtest/ForcedSpeedTestCommand.h"

#include "core/control/TaskDispatch.h"
#include "core/files/LumFile.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/messages/NotificationNames.h"
#include "core/optionsets/CustomOptionsFiles.h"
#include "core/users/LumAdmin.h"
#include "platform/events/NotificationCenter.h"
#include "training/comptests/TestFiles.h"
#include "training/ui/forcedtest/PreTestForcedSpeedPanel.h"
#include "training/ui/runner/TimedScreenTestPanel.h"
#include "training/ui/runner/WindowAside.h"
#include "training/ui/selftest/TimedQuizPanel.h"

#include <optional>
#include <string>

ForcedSpeedTestCommand::ForcedSpeedTestCommand(QWidget* window, QObject* parent)
    : QObject(parent)
    , mWindow(window)
    , mPreTestForcedSpeedPanel(new PreTestForcedSpeedPanel(window))
    , mTimedScreenTestPanel(new TimedScreenTestPanel(window))
    , mTimedQuizPanel(new TimedQuizPanel(window))
{
}

ForcedSpeedTestCommand::~ForcedSpeedTestCommand()
{
    if (mRegistered)
        TaskDispatch::instance().registerHandler(TaskDispatch::Kind::Menu, kTaskCode, nullptr);
    // Without a window the dialogs have no parent to take them away.
    if (!mWindow) {
        delete mPreTestForcedSpeedPanel;
        delete mTimedScreenTestPanel;
        delete mTimedQuizPanel;
    }
}

void ForcedSpeedTestCommand::registerTasks()
{
    mRegistered = true;
    TaskDispatch::instance().registerHandler(TaskDispatch::Kind::Menu, kTaskCode, [this] { forcedSpeedTest(); });
}

void ForcedSpeedTestCommand::forcedSpeedTest()
{
    const WindowAside aside(mWindow);
    mPreTestForcedSpeedPanel->initialize();
    mPreTestForcedSpeedPanel->exec();
    mPreTestForcedSpeedPanel->hide();
    platform::NotificationCenter& center = platform::NotificationCenter::instance();
    if (mPreTestForcedSpeedPanel->takeTest()) {
        // The self-paced test runs to its end before the post returns.
        center.post(
            NotificationNames::kPerformMenuTaskNotification, platform::NotificationObject::integer(kSelfPacedTaskCode));
    } else if (mPreTestForcedSpeedPanel->setGoal()) {
        center.post(NotificationNames::kSetGoalSpeed);
    } else if (!mPreTestForcedSpeedPanel->canceled()) {
        runTest();
    }
}

void ForcedSpeedTestCommand::runTest()
{
    const std::optional<ForcedSpeedChoice> choice = mPreTestForcedSpeedPanel->choice();
    if (!choice)
        return;
    // Normalised for the paced display: no editor format kept.
    const std::optional<platform::MacRomanText> story = TestFiles::getStoryFileFromURL(choice->storyPath, false, false);
    if (!story || LumFile::getWordCount(story->bytes()) == 0) {
        // Say so rather than end without a word: the user chose this story.
        LumAlert::message(
            formatWithStrings(LumAlert::errorText(ErrorKeys::kStoryNotReadable), {choice->storyName}), 0, 0);
        return;
    }
    OptionFileRec option;
    if (!CustomOptionsFiles::instance().getOptions(option, choice->optionSetName, choice->optionName))
        return; // the set's file went missing or unreadable since the dialog: the user has been told
    OptRec rec = option.options;
    rec.speed = choice->speed;
    rec.unit = static_cast<std::uint16_t>(choice->unit);

    TimedScreenTestPanel* screen = mTimedScreenTestPanel;
    screen->initialize();
    screen->setText(*story);
    screen->setStory(choice->storyName, false);
    screen->setTestOptions(rec);
    screen->setBanner(true);
    screen->setSpeaking(choice->usedSpeech);
    screen->run();
    screen->runModal();
    screen->hide();
    // A cancelled run, and a run that measured no speed, log nothing.
    if (screen->canceled() || !screen->measured())
        return;

    const std::int32_t speed = screen->getWPM();
    mTimedQuizPanel->initializeSetName(choice->setName, choice->storyName, true);
    mTimedQuizPanel->setCompTime(speed);
    mTimedQuizPanel->exec();
    mTimedQuizPanel->hide();
    // Without Back to Story a quiz is either done or cancelled; a cancelled one counts as -1.
    const std::int32_t percent = mTimedQuizPanel->done() ? mTimedQuizPanel->percent() : -1;
    // A failed save has been told to the user by the users model.
    (void)LumAdmin::instance().logForcedScorePercent(
        percent, speed, choice->setName, choice->storyName, choice->optionSetName, choice->optionName);
}
