/*
 * Lists a game's folder into a LumCat and finds texts in it by name; the searches run in list
 * order and answer the first match or -1.
 */
#include "games/texts/GameTextFileList.h"

#include "games/texts/GameTextFileUtils.h"

#include <cstring>
#include <optional>

GameTextFileList::GameTextFileList(std::uint32_t game)
    : m_nNumber(game)
{
    (void)generateGameTextFileList();
}

bool GameTextFileList::generateGameTextFileList()
{
    // Emptied first, so a failure leaves no entries of the game listed before.
    m_pFileList = LumCat();
    std::string folder;
    // The number is compared while unsigned, so a huge one cannot turn negative in the cast; 0
    // passes here and is refused by getParentRef().
    if (m_nNumber > static_cast<std::uint32_t>(kLastGameNumber)
        || GameTextFileUtils::getParentRef(folder, static_cast<std::int32_t>(m_nNumber)) != 0)
        return false;
    return m_pFileList.generateFileList(folder, std::nullopt, false) && m_pFileList.count() > 0;
}

std::int32_t GameTextFileList::findFileNameIn(const LumCat& list, const platform::MacRomanText& name)
{
    // One byte more than the longest name, for the closing zero. An entry whose name getCString()
    // does not deliver is skipped.
    char listed[kMaxGameTextNameBytes + 1];
    for (int i = 0; i < list.count(); ++i)
        if (list.getCString(listed, sizeof listed, i) && platform::MacRomanText(listed) == name)
            return i;
    return -1;
}

std::int32_t GameTextFileList::findFileName(const platform::MacRomanText& name) const
{
    return findFileNameIn(m_pFileList, name);
}

std::int32_t GameTextFileList::findNSFileName(const std::string& name) const
{
    for (int i = 0; i < m_pFileList.count(); ++i)
        if (m_pFileList.getStringAtIndex(i) == name)
            return i;
    return -1;
}

const std::string& GameTextFileList::fileNameAtIndex(std::int32_t index) const
{
    return m_pFileList.getStringAtIndex(index);
}

std::int32_t GameTextFileList::getListCount() const
{
    return m_pFileList.count();
}
