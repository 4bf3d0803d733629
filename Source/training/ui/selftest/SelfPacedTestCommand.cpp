/*
 * Runs the self-paced test from a menu task: the chooser dialog comes first, then the chosen story
 * is read and handed to the timed reading dialog. Both dialogs are made once and reused, so each
 * is initialized again before it runs. A cancelled chooser ends the command quietly, while a story
 * that can't be read or is empty brings up a message.
 */
#include "training/ui/selftest/SelfPacedTestCommand.h"

#include "core/control/TaskDispatch.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "training/comptests/TestFiles.h"
#include "training/ui/runner/WindowAside.h"
#include "training/ui/selftest/PreTestSelfTestPanel.h"
#include "training/ui/selftest/TimedReadTestPanel.h"

#include <QWidget>

#include <optional>
#include <string>

SelfPacedTestCommand::SelfPacedTestCommand(QWidget* window, QObject* parent)
    : QObject(parent)
    , mWindow(window)
    , mPreTestSelfTestPanel(new PreTestSelfTestPanel(window))
    , mTimedReadTestPanel(new TimedReadTestPanel(window))
{
}

SelfPacedTestCommand::~SelfPacedTestCommand()
{
    // The registered handler captures this, so it is replaced with null before the object goes.
    if (mRegistered)
        TaskDispatch::instance().registerHandler(TaskDispatch::Kind::Menu, kTaskCode, nullptr);
    // Without a window the dialogs have no parent to take them away.
    if (!mWindow) {
        delete mPreTestSelfTestPanel;
        delete mTimedReadTestPanel;
    }
}

void SelfPacedTestCommand::registerTasks()
{
    mRegistered = true;
    TaskDispatch::instance().registerHandler(TaskDispatch::Kind::Menu, kTaskCode, [this] { selfPacedTest(); });
}

void SelfPacedTestCommand::selfPacedTest()
{
    // Lives to the end of the method, so the window comes back only after the reading or the
    // message call has returned.
    const WindowAside aside(mWindow);
    mPreTestSelfTestPanel->initialize();
    mPreTestSelfTestPanel->exec();
    mPreTestSelfTestPanel->hide();
    if (mPreTestSelfTestPanel->result() && mPreTestSelfTestPanel->choice()) {
        const SelfTestChoice choice = *mPreTestSelfTestPanel->choice();
        const std::optional<platform::MacRomanText> story
            = TestFiles::getStoryFileFromURL(choice.storyPath, false, true);
        if (story && !story->empty()) {
            mTimedReadTestPanel->initializeBuf(*story, choice.setName, choice.storyName);
            mTimedReadTestPanel->runModal();
        } else {
            // Say so rather than end without a word: the user chose this story.
            LumAlert::message(
                formatWithStrings(LumAlert::errorText(ErrorKeys::kStoryNotReadable), {choice.storyName}), 0, 0);
        }
    }
}
