/*
 * Splits a task code into a game and a command, asks the gate, then drives one of four modal
 * panels. The panels are built once and refilled for each run, so a command prepares its panel,
 * runs it, hides it and only then reads the answer. Remove, export and import each read the game's
 * text list anew. Registered handlers point back to this object, which is why the destructor has
 * to withdraw them.
 */
#include "games/ui/texts/GameTextCommands.h"

#include "core/control/TaskDispatch.h"
#include "core/files/ObjUtils.h"
#include "core/lists/LumStringList.h"
#include "core/messages/DisplayKeys.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/ui/sets/DeleteSetPanel.h"
#include "core/ui/sets/ExportSetPanel.h"
#include "core/ui/sets/ImportSetPanel.h"
#include "games/texts/GameTextFileList.h"
#include "games/texts/GameTextFileUtils.h"
#include "games/texts/GameTextValidator.h"
#include "games/ui/texts/EditGameTextPanel.h"
#include "platform/files/FileSystem.h"
#include "platform/text/StringTables.h"

#include <QFileDialog>
#include <QWidget>

namespace {

// The values are the remainders that commandOfTaskCode gives, so reordering them would send the
// task codes to other commands.
enum Command { kEditor = 0, kRemove = 1, kImport = 2, kExport = 3 };

// The proposed name of an imported text: the file's name without its extension.
std::string proposedNameOf(const std::string& path)
{
    std::string name = platform::fs::lastComponent(path);
    const std::size_t dot = name.rfind('.');
    // Only the last extension goes: "a.b.exp" gives "a.b". A leading dot is kept, so ".exp" does
    // not become an empty name.
    if (dot != std::string::npos && dot > 0)
        name.erase(dot);
    return name;
}

// Game 5 takes the default branch, as would a number outside 1 to 5.
const char* descriptionKey(std::int32_t game)
{
    switch (game) {
    case 1:
        return DisplayKeys::kEyeSpanDescript;
    case 2:
        return DisplayKeys::kEyeSpanCompDescript;
    case 3:
        return DisplayKeys::kTachistoscopeDescript;
    case 4:
        return DisplayKeys::kFlashCardDescript;
    default:
        return DisplayKeys::kSearchScanDescript;
    }
}

// The import's check: the text must pass its game's line format; the fault is told.
GameTextCheck importCheckFor(std::int32_t game)
{
    // The game is captured by value because the check runs after this function has returned. It
    // answers true when the validator finds no fault.
    return [game](std::string_view text) {
        const std::optional<GameTextFault> fault = GameTextValidator::validateStored(game, text);
        if (fault)
            LumAlert::message(fault->message, 0, fault->severity);
        return !fault;
    };
}

// Case is ignored, so "Story" counts as taken when "story" is listed.
bool isInList(const GameTextFileList& list, const std::string& name)
{
    for (std::int32_t i = 0; i < list.getListCount(); ++i)
        if (LumStringList::equalIgnoringCase(list.fileNameAtIndex(i), name))
            return true;
    return false;
}

} // namespace

// The window becomes the parent of all four panels and so deletes them; a null window leaves that
// to the destructor.
GameTextCommands::GameTextCommands(QWidget* window, Gate gate, QObject* parent)
    : QObject(parent)
    , mWindow(window)
    , mGate(std::move(gate))
    , mImportFileChooser(&GameTextCommands::chooseImportFile)
    , mDeleteSetPanel(new DeleteSetPanel(window))
    , mExportSetPanel(new ExportSetPanel(window))
    , mImportSetPanel(new ImportSetPanel(window))
    , mEditGameTextPanel(new EditGameTextPanel(window))
{
}

GameTextCommands::~GameTextCommands()
{
    // The handlers captured this object and would otherwise call it after its end. An object that
    // never registered leaves the dispatcher's entries alone.
    if (mRegistered)
        for (int code = kFirstTaskCode; code <= kLastTaskCode; ++code)
            TaskDispatch::instance().registerHandler(TaskDispatch::Kind::Admin, code, nullptr);
    // Without a window the dialogs have no parent to take them away.
    if (!mWindow) {
        // With a window the panels are not deleted here, since the window may have gone first and
        // taken them along.
        delete mDeleteSetPanel;
        delete mExportSetPanel;
        delete mImportSetPanel;
        delete mEditGameTextPanel;
    }
}

std::pair<std::int32_t, int> GameTextCommands::commandOfTaskCode(int code)
{
    if (code < kFirstTaskCode || code > kLastTaskCode)
        return {0, 0};
    // Code 1427 has offset 7: 7 / 4 + 1 is game 2 and 7 % 4 is 3, the export.
    const int offset = code - kFirstTaskCode;
    return {offset / 4 + 1, offset % 4}; // four codes a game, in game-number order
}

void GameTextCommands::registerTasks()
{
    mRegistered = true;
    // Each handler holds its own copy of the code, as the loop variable is gone by the time it
    // runs.
    for (int code = kFirstTaskCode; code <= kLastTaskCode; ++code)
        TaskDispatch::instance().registerHandler(TaskDispatch::Kind::Admin, code, [this, code] { runTaskCode(code); });
}

bool GameTextCommands::runTaskCode(int code)
{
    const auto [game, command] = commandOfTaskCode(code);
    // Tested before the gate, so a code from elsewhere never makes the gate ask or tell the user
    // anything.
    if (game == 0)
        return false;
    // A refusal still answers true: the code was recognised, even though its command did not run.
    if (mGate && !mGate())
        return true;
    switch (command) {
    case kEditor:
        editGameText(game);
        break;
    case kRemove:
        removeGameTextFileFromGameNumber(game);
        break;
    case kImport:
        importGameTextFileFromGameNumber(game);
        break;
    // The remainder of a division by 4 leaves only 3 here, the export.
    default:
        exportGameTextFileFromGameNumber(game);
        break;
    }
    return true;
}

void GameTextCommands::editGameText(std::int32_t game)
{
    const std::string description = platform::StringTables::instance().text(DisplayKeys::kTable, descriptionKey(game));
    mEditGameTextPanel->setGameNameFromNumber(game, description);
    mEditGameTextPanel->initialize();
    // Blocks until the editor is closed; the game and its description have to be set before
    // initialize.
    mEditGameTextPanel->exec();
    mEditGameTextPanel->hide();
}

void GameTextCommands::removeGameTextFileFromGameNumber(std::int32_t game)
{
    const GameTextFileList list(static_cast<std::uint32_t>(game));
    mDeleteSetPanel->initializeList(list.list(), GameTextFileUtils::getGameNameByNumber(game), false);
    mDeleteSetPanel->exec();
    mDeleteSetPanel->hide();
    // Leaves before any file is touched when the panel was cancelled or holds no name, which also
    // makes the dereference below valid.
    if (mDeleteSetPanel->canceled() || !mDeleteSetPanel->setName())
        return;
    GameTextFileUtils::deleteGameTextFile(*mDeleteSetPanel->setName(), game);
}

void GameTextCommands::exportGameTextFileFromGameNumber(std::int32_t game)
{
    const GameTextFileList list(static_cast<std::uint32_t>(game));
    mExportSetPanel->initializeList(list.list(), GameTextFileUtils::getGameNameByNumber(game), false);
    mExportSetPanel->exec();
    mExportSetPanel->hide();
    // The destination path is optional and is dereferenced only after this test.
    if (mExportSetPanel->canceled() || !mExportSetPanel->fileName())
        return;
    GameTextFileUtils::exportGameTextFile(mExportSetPanel->setName(), game, *mExportSetPanel->fileName());
}

void GameTextCommands::importGameTextFileFromGameNumber(std::int32_t game)
{
    const QString folder = QString::fromStdString(ObjUtils::externalPath() + "ImportExport");
    const std::optional<std::string> path = mImportFileChooser(mWindow, folder);
    // An empty path counts as a cancelled choice, like no path at all.
    if (!path || path->empty())
        return;
    const std::string proposed = proposedNameOf(*path);
    const GameTextFileList list(static_cast<std::uint32_t>(game));
    const std::string kind = GameTextFileUtils::getGameNameByNumber(game);
    mImportSetPanel->initialize(kind, proposed, false);
    // Repeats until the user cancels or gives a name not yet in the list. A taken name is reported
    // and put back into the panel for correction; the list read before the loop serves every
    // round.
    for (;;) {
        mImportSetPanel->exec();
        if (mImportSetPanel->canceled() || !mImportSetPanel->setName())
            break;
        const std::string name = *mImportSetPanel->setName();
        if (isInList(list, name)) {
            LumAlert::errorMessage(ErrorKeys::kGameTextFile, 0, 1);
            mImportSetPanel->initialize(kind, name, false);
            continue;
        }
        // The loop ends after this call whatever the check answers, so a faulty text does not
        // bring the name panel back.
        GameTextFileUtils::importGameTextFile(*path, game, name, importCheckFor(game));
        break;
    }
    mImportSetPanel->hide();
}

void GameTextCommands::setImportFileChooser(ImportFileChooser chooser)
{
    // Calling an empty std::function would throw, so an empty chooser is replaced by the file
    // dialog.
    mImportFileChooser = chooser ? std::move(chooser) : ImportFileChooser(&GameTextCommands::chooseImportFile);
}

std::optional<std::string> GameTextCommands::chooseImportFile(QWidget* parent, const QString& folder)
{
    QFileDialog dialog(parent, tr("Import Game Text"), folder, tr("Game text exchange files (*.exp)"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setOption(QFileDialog::ReadOnly, true); // no new folders
    // The size test also guards front(), which must not be called on an empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().size() != 1)
        return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}
