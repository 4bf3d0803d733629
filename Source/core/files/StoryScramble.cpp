/*
 * Converts story text to its stored form and back; unscrambling requires the marker that
 * scrambling writes, so text without it is left unchanged.
 */
#include "core/files/StoryScramble.h"

bool hasStoryMarker(const std::string& bytes)
{
    return bytes.size() >= kStoryMarkerLength && bytes.compare(0, kStoryMarkerLength, kStoryMarker) == 0;
}

bool stripMarkerAndUnscramble(std::string& text)
{
    if (!hasStoryMarker(text))
        return false;
    text.erase(0, kStoryMarkerLength);
    for (char& c : text)
        c = static_cast<char>(unscrambleStoryByte(static_cast<unsigned char>(c)));
    return true;
}

std::string scrambleStory(const std::string& text)
{
    std::string stored(kStoryMarker, kStoryMarkerLength);
    stored.reserve(kStoryMarkerLength + text.size());
    // The sum wraps at 256: 'A' is 65, 65 + 253 = 318, stored as 62.
    for (char c : text)
        stored.push_back(static_cast<char>(scrambleStoryByte(static_cast<unsigned char>(c))));
    return stored;
}
