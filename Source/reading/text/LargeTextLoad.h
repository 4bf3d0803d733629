#pragma once

#include "core/files/TextEncoding.h"
#include "platform/files/PieceReader.h"

#include <cstddef>
#include <cstdint>
#include <string>

/// Reads a text file a piece at a time and cleans and counts each piece as it comes, so that
/// the caller can show progress and stop between pieces. The text, its encoding and its word
/// count come out as LumFile's whole-file reading, cleaning (at-sign marks removed) and
/// counting would give them: pieces are cut only between a letter or digit and a blank
/// followed by another, where cleaning and counting carry nothing over.
class LargeTextLoad final {
public:
    static constexpr std::size_t kPieceBytes = 4u * 1024u * 1024u;

    enum class Step {
        Going, // more to read
        Done, // the text is ready
        Failed, // the file could not be read in full (told by the caller)
    };

    explicit LargeTextLoad(std::size_t pieceBytes = kPieceBytes);

    /// kNoErr, or the code that tells why the file cannot be read (one too large for a
    /// 32-bit length gives kMemFullErr).
    std::int32_t open(const std::string& path);
    /// True when the file is a scrambled story, which is read whole instead.
    bool isStory() const { return mStory; }
    /// Reads and prepares one more piece.
    Step step();
    /// The part of the file read so far, 0 to 1.
    double fraction() const;
    std::uint64_t size() const { return mReader.size(); }

    std::string takeText() { return std::move(mText); }
    TextEncoding encoding() const { return mUtf8 ? TextEncoding::Utf8 : TextEncoding::MacRoman; }
    std::int32_t wordCount() const { return mWords; }

private:
    void prepare(std::size_t count);

    std::size_t mPieceBytes;
    platform::fs::PieceReader mReader;
    std::string mRaw; // read, not yet cleaned
    std::string mText; // cleaned
    bool mUtf8 = true;
    bool mStory = false;
    std::int32_t mWords = 0;
};
