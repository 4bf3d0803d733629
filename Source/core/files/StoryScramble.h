#pragma once

#include <cstddef>
#include <string>

/// Stored story and quiz files: the marker, then every text byte shifted by one constant.
inline constexpr char kStoryMarker[] = "11223344556677889900";
inline constexpr std::size_t kStoryMarkerLength = 20;
/// The shift of stored text bytes. With 253 a CR line end is stored as LF, which keeps the
/// lines of the built-in packages as short as the paragraphs.
inline constexpr unsigned char kStoryScrambleKey = 253;

inline unsigned char scrambleStoryByte(unsigned char b)
{
    return static_cast<unsigned char>(b + kStoryScrambleKey);
}

inline unsigned char unscrambleStoryByte(unsigned char b)
{
    return static_cast<unsigned char>(b - kStoryScrambleKey);
}

/// True when the bytes begin with the story marker.
bool hasStoryMarker(const std::string& bytes);
/// When the text starts with the marker: drops it and unscrambles the rest in place;
/// answers whether it did.
bool stripMarkerAndUnscramble(std::string& text);
/// The stored form of a text: the marker and the scrambled bytes.
std::string scrambleStory(const std::string& text);
