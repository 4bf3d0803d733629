#include "reading/text/LargeTextLoad.h"

#include "core/files/LumFile.h"
#include "core/files/StoryScramble.h"
#include "platform/files/FileErrors.h"
#include "platform/files/FileSystem.h"
#include "platform/text/MacRoman.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

constexpr std::uint64_t kMaxLength = std::numeric_limits<std::int32_t>::max();
constexpr std::size_t kMarkerLength = sizeof kStoryMarker - 1;

bool isAsciiAlnum(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The last place in the bytes, at or after from, where a piece may end: after a letter or
// digit that a blank and another letter or digit follow. Cleaning neither drops nor joins
// anything there, and a word count starts afresh at the blank. 0 when there is none.
std::size_t lastCut(const std::string& bytes, std::size_t from)
{
    for (std::size_t i = bytes.size() >= 2 ? bytes.size() - 2 : 0; i > 0 && i >= from; --i)
        if (bytes[i] == ' ' && isAsciiAlnum(bytes[i - 1]) && isAsciiAlnum(bytes[i + 1]))
            return i;
    return 0;
}

} // namespace

LargeTextLoad::LargeTextLoad(std::size_t pieceBytes)
    : mPieceBytes(std::max<std::size_t>(pieceBytes, 1))
{
}

std::int32_t LargeTextLoad::open(const std::string& path)
{
    mRaw.clear();
    mText.clear();
    mUtf8 = true;
    mStory = false;
    mWords = 0;
    if (const std::int32_t rc = mReader.open(path); rc != platform::kNoErr)
        return rc;
    if (mReader.size() > kMaxLength)
        return platform::kMemFullErr;
    platform::fs::reserveForFileBytes(mText, static_cast<std::size_t>(mReader.size()));
    return platform::kNoErr;
}

double LargeTextLoad::fraction() const
{
    return mReader.size() == 0 ? 1.0 : static_cast<double>(mReader.bytesRead()) / static_cast<double>(mReader.size());
}

void LargeTextLoad::prepare(std::size_t count)
{
    // The piece is cleaned where it was read; the few bytes after the cut wait for the next.
    const std::string rest = mRaw.substr(count);
    mRaw.resize(count);
    mUtf8 = mUtf8 && platform::isValidUtf8(mRaw);
    LumFile::cleanData(mRaw, true);
    const std::int64_t words = static_cast<std::int64_t>(mWords) + LumFile::getWordCount(mRaw);
    mWords = static_cast<std::int32_t>(std::min<std::int64_t>(words, kMaxLength));
    mText += mRaw;
    mRaw.assign(rest);
}

LargeTextLoad::Step LargeTextLoad::step()
{
    const bool first = mReader.bytesRead() == 0;
    const std::size_t before = mRaw.size();
    if (!mReader.readPiece(mRaw, first ? std::max(mPieceBytes, kMarkerLength) : mPieceBytes)) {
        mRaw.clear();
        mText.clear();
        return Step::Failed;
    }
    if (first && mRaw.size() >= kMarkerLength && std::memcmp(mRaw.data(), kStoryMarker, kMarkerLength) == 0) {
        mStory = true;
        return Step::Failed;
    }
    if (mReader.atEnd()) {
        prepare(mRaw.size());
        return Step::Done;
    }
    // Only the bytes just read are searched: a text without a place to cut costs no more.
    if (const std::size_t cut = lastCut(mRaw, before > 0 ? before - 1 : 0); cut > 0)
        prepare(cut);
    return Step::Going;
}
