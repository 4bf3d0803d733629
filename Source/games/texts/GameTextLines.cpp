/*
 * Turns the bytes of a game text into lines in one pass and reports a text that cannot be used.
 * split leaves its verdict in outcome without showing anything, and tellTrouble later turns that
 * verdict into an alert.
 */
#include "games/texts/GameTextLines.h"

#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"

GameTextLines GameTextLines::split(std::string_view bytes, ZeroBytes zeroBytes)
{
    GameTextLines result;
    std::string line;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char byte = bytes[i];
        if (byte == '\r') {
            if (i + 1 >= bytes.size()) {
                result.outcome = Outcome::LoneCarriageReturn;
                result.lines.clear();
                return result;
            }
            ++i; // the LF of CR LF, or whatever stands there
            // Dropped zero bytes add nothing to line, so a line made up of them counts as empty
            // here.
            if (line.empty())
                return result; // an empty line ends the text
            result.lines.push_back(std::move(line));
            line.clear();
            continue;
        }
        if (byte == '\0' && zeroBytes == ZeroBytes::Dropped)
            continue;
        line.push_back(byte);
        // Tested after the push, so 255 bytes pass and the 256th fails, clearing the lines
        // gathered so far.
        if (line.size() > kMaxLineBytes) {
            result.outcome = Outcome::LineTooLong;
            result.lines.clear();
            return result;
        }
    }
    return result; // an unfinished last line is not used
}

void GameTextLines::tellTrouble() const
{
    switch (outcome) {
    case Outcome::Read:
        break;
    case Outcome::LineTooLong:
        LumAlert::errorMessage(ErrorKeys::kGameLineLengthErr, 0, 2);
        break;
    case Outcome::LoneCarriageReturn:
        LumAlert::message("Read Error in game word file. (" + std::to_string(kEndOfFileErr) + ")", 0, 2);
        break;
    }
}
