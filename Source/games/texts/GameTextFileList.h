#pragma once

#include "core/lists/LumCat.h"
#include "platform/text/MacRomanText.h"

#include <cstdint>
#include <string>

/// The texts of one game: every entry of the game's folder whose name does not begin with
/// ".", whatever its extension, with its path.
class GameTextFileList final {
public:
    /// The list of the game's texts, built at once.
    explicit GameTextFileList(std::uint32_t game);

    /// Lists the game's folder afresh; true when it holds a text. A game number outside 1 to
    /// 5, or a folder that does not exist (or leads out of the data folder), gives an empty list.
    bool generateGameTextFileList();

    /// The index of the first text whose name, as a Mac Roman C string of at most 255 bytes,
    /// equals the C string byte for byte; -1 when none.
    std::int32_t findFileName(const platform::MacRomanText& name) const;
    /// The index of the first text whose name equals the text; -1 when none.
    std::int32_t findNSFileName(const std::string& name) const;
    const std::string& fileNameAtIndex(std::int32_t index) const;
    /// The names and paths (the game panels and the options sheet read them).
    const LumCat& list() const { return m_pFileList; }
    std::int32_t getListCount() const;

    void setGameNumber(std::uint32_t game) { m_nNumber = game; }
    std::uint32_t getGameNumber() const { return m_nNumber; }

    /// findFileName over any list of texts.
    static std::int32_t findFileNameIn(const LumCat& list, const platform::MacRomanText& name);

private:
    LumCat m_pFileList;
    std::uint32_t m_nNumber = 0;
};
