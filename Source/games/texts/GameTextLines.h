#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// The lines of a game text as the games read them: each line ends in a CR and the byte
/// after it (the LF of CR LF) is dropped, whatever it is; zero bytes add nothing (the flash
/// games) or are bytes of the line like any other (the Eye-Span games); an empty line ends the
/// text; a last line without its CR is not used. A line of more than kMaxLineBytes bytes, or a
/// CR that is the text's very last byte, spoils the whole text.
struct GameTextLines {
    enum class Outcome {
        Read, // the lines up to the end, the first empty line or the unfinished last line
        LineTooLong, // a line reached 256 bytes
        LoneCarriageReturn, // the text ends in a CR without the byte after it
    };

    enum class ZeroBytes { Dropped, Kept };

    static constexpr std::size_t kMaxLineBytes = 255;
    /// The file system's end-of-file error number, shown when the byte after a CR is missing.
    static constexpr int kEndOfFileErr = -39;

    Outcome outcome = Outcome::Read;
    std::vector<std::string> lines;

    static GameTextLines split(std::string_view bytes, ZeroBytes zeroBytes = ZeroBytes::Dropped);
    /// Tells the player what spoiled the text (nothing for a text that was read): the alert
    /// of a too long line, or the read error of the missing byte after a final CR.
    void tellTrouble() const;
};
