/*
 * Drives the text editor: the view holds the text, while this class holds the name, the game
 * number and the changed mark. New, Open and Done first pass mayDropChanges(), which may save; the
 * save paths meet in saveTheGame(), which checks the text, settles the name and then calls
 * saveBuffer() to write. The mark is cleared only when a write succeeded or the text was replaced,
 * so a failed save leaves the text marked as changed.
 */
#include "games/texts/EditGameTextPresenter.h"

#include "core/files/ObjUtils.h"
#include "core/messages/DisplayKeys.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "games/texts/GameTextFileUtils.h"
#include "games/texts/GameTextForm.h"
#include "games/texts/GameTextValidator.h"
#include "platform/files/FileErrors.h"
#include "platform/files/FileSystem.h"
#include "platform/text/StringTables.h"

namespace {

// The answers of LumAlert::question() that are told apart; any other counts as No.
constexpr int kAnswerYes = 1;
constexpr int kAnswerCancel = 3;

} // namespace

EditGameTextPresenter::EditGameTextPresenter(EditGameTextView& view)
    : mView(view)
{
}

void EditGameTextPresenter::setGameNameFromNumber(std::int32_t game, std::string description)
{
    m_GameNumber = game;
    mGameTypeText = formatWithStrings("Create and Edit %@ Game Text", {GameTextFileUtils::getGameNameByNumber(game)});
    mGameDescriptionText = std::move(description);
}

void EditGameTextPresenter::initialize()
{
    m_bTextChanged = false;
    initializeBuf(std::string(), std::nullopt);
}

void EditGameTextPresenter::initializeBuf(const std::string& utf8, std::optional<std::string> name)
{
    setGameName(std::move(name));
    mView.showText(utf8);
}

void EditGameTextPresenter::setGameName(std::optional<std::string> name)
{
    m_GameTextName = std::move(name);
    mView.showTitle(titleText());
}

bool EditGameTextPresenter::gameNameSet() const
{
    // An empty name counts as none, so the title and the saving treat both alike.
    return m_GameTextName && !m_GameTextName->empty();
}

std::string EditGameTextPresenter::titleText() const
{
    return gameNameSet() ? formatWithStrings("Game Text: %@", {*m_GameTextName}) : "Game Text: Not Specified";
}

bool EditGameTextPresenter::mayDropChanges()
{
    if (!m_bTextChanged)
        return true;
    const int answer = LumAlert::question(
        platform::StringTables::instance().text(DisplayKeys::kTable, DisplayKeys::kSaveChanges), 2);
    if (answer == kAnswerCancel)
        return false;
    if (answer != kAnswerYes)
        return true; // No: the changes go
    // Tested here as in SaveButton(), because saveTheGame() does not test the name held. The
    // refusal stops the action; answering No or using Save As remains.
    if (gameNameSet() && ObjUtils::readOnlyName(*m_GameTextName)) {
        LumAlert::errorMessage(ErrorKeys::kReadOnlyGameText, 0, 1);
        return false;
    }
    // A text that fails its check, a cancelled save dialog or a failed write keeps the
    // editor open with the text, so that nothing typed is lost.
    return saveTheGame(false);
}

void EditGameTextPresenter::NewButton()
{
    if (!mayDropChanges())
        return;
    initialize();
}

void EditGameTextPresenter::OpenButton()
{
    if (!mayDropChanges())
        return;
    // The old text is gone before the dialog runs, so a cancelled dialog or an unreadable file
    // leaves an empty, unnamed editor.
    initialize();
    if (const std::optional<std::string> name = mView.runOpenDialog(m_GameNumber)) {
        std::string path;
        std::optional<std::string> stored;
        if (GameTextFileUtils::getFileRef(path, *name, m_GameNumber) == platform::kNoErr)
            stored = GameTextFileUtils::readGameText(path);
        if (stored)
            initializeBuf(GameTextForm::editorText(*stored), *name);
        else
            LumAlert::message(formatWithStrings(LumAlert::errorText(ErrorKeys::kGameTextOpenErr), {*name}), 0, 1);
    }
    // Cleared after the text is shown, so that nothing done while showing it leaves it marked as
    // changed.
    m_bTextChanged = false;
}

void EditGameTextPresenter::SaveButton()
{
    if (gameNameSet() && ObjUtils::readOnlyName(*m_GameTextName)) {
        LumAlert::errorMessage(ErrorKeys::kReadOnlyGameText, 0, 1);
        return;
    }
    saveTheGame(false);
}

void EditGameTextPresenter::SaveAsButton()
{
    saveTheGame(true);
}

void EditGameTextPresenter::DoneButton()
{
    if (!mayDropChanges())
        return;
    mView.endEditing();
}

bool EditGameTextPresenter::saveTheGame(bool askName)
{
    if (mView.text().empty()) {
        LumAlert::errorMessage(ErrorKeys::kNoText, 0, 1);
        return false;
    }
    // Checked before a name is asked for, so the save dialog is not run for a text that would be
    // refused.
    if (!validateGameData())
        return false;
    if (askName || !gameNameSet()) {
        std::optional<std::string> chosen = mView.runSaveDialog(m_GameNumber, m_GameTextName);
        if (!chosen)
            return false;
        // The new name is held from here on, even if the write then fails.
        setGameName(std::move(chosen));
    }
    if (!saveBuffer())
        return false; // the changed mark stays: the text on disk is not the one shown
    m_bTextChanged = false;
    return true;
}

bool EditGameTextPresenter::saveBuffer()
{
    const std::optional<platform::MacRomanText> macRoman = GameTextForm::toMacRoman(mView.text());
    // Without a name the path is empty and nothing is written. That, a text with no Mac Roman
    // form, a refused name and a failed write all give the same message.
    const std::string path = gameNameSet() ? GameTextFileUtils::gameTextPath(*m_GameTextName, m_GameNumber) : "";
    if (!macRoman || path.empty()
        || platform::fs::writeFileAtomically(path, GameTextForm::fileBytes(*macRoman)) != platform::kNoErr) {
        LumAlert::message(
            formatWithStrings(LumAlert::errorText(ErrorKeys::kGameTextSaveErr), {m_GameTextName.value_or("")}), 0, 2);
        return false;
    }
    return true;
}

bool EditGameTextPresenter::validateGameData()
{
    // saveTheGame() has already refused an empty text; the test is repeated for callers that come
    // here directly.
    const std::string text = mView.text();
    if (text.empty()) {
        LumAlert::errorMessage(ErrorKeys::kNoText, 0, 1);
        return false;
    }
    const std::optional<GameTextFault> fault = GameTextValidator::validateText(m_GameNumber, text);
    if (!fault)
        return true;
    LumAlert::message(fault->message, 0, fault->severity);
    mView.selectCharacters(fault->selectionStart, fault->selectionEnd);
    return false;
}
