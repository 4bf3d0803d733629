/*
 * Remembers the chunks and page starts already shown, so that going back can return to the same
 * places. Both lists stay in ascending text order because recording first drops entries at or
 * after the new one, and the oldest go when a list exceeds its limit. A new layout key empties
 * everything.
 */
#include "reading/engine/ChunkHistory.h"

#include <algorithm>

void ChunkHistory::clear()
{
    mChunks.clear();
    mPages.clear();
    mPending.reset();
}

void ChunkHistory::keepFor(const LayoutKey& key)
{
    if (mKey && *mKey == key)
        return;
    clear();
    mKey = key;
}

void ChunkHistory::recordChunk(const ShownChunk& chunk)
{
    while (!mChunks.empty() && mChunks.back().firstWord >= chunk.firstWord)
        mChunks.pop_back();
    mChunks.push_back(chunk);
    if (mChunks.size() > kMaxChunks)
        mChunks.pop_front();
}

std::optional<ShownChunk> ChunkHistory::stepBack(TextOffset shown)
{
    // The last entry must be the chunk on display, with one before it; otherwise the history does
    // not lead back from here.
    if (mChunks.size() < 2 || mChunks.back().anchor != shown)
        return std::nullopt;
    mChunks.pop_back();
    return mChunks.back();
}

std::optional<ShownChunk> ChunkHistory::backTo(TextOffset anchor)
{
    const auto at
        = std::find_if(mChunks.rbegin(), mChunks.rend(), [anchor](const ShownChunk& c) { return c.anchor == anchor; });
    if (at == mChunks.rend())
        return std::nullopt;
    // The base of a reverse iterator lies one past the match, so the later chunks go and the match
    // becomes the last.
    mChunks.erase(at.base(), mChunks.end());
    return mChunks.back();
}

void ChunkHistory::recordPage(const PageStart& page)
{
    while (!mPages.empty() && mPages.back().anchor >= page.anchor)
        mPages.pop_back();
    mPages.push_back(page);
    if (mPages.size() > kMaxPages)
        mPages.pop_front();
}

const PageStart* ChunkHistory::pageBefore(TextOffset offset, bool orAt) const
{
    // The binary search relies on recordPage's order. With pages at 0, 500 and 900, offset 500
    // gives 500 with orAt and 0 without.
    const auto after = orAt ? std::upper_bound(mPages.begin(), mPages.end(), offset,
                           [](TextOffset o, const PageStart& p) { return o < p.anchor; })
                            : std::lower_bound(mPages.begin(), mPages.end(), offset,
                                [](const PageStart& p, TextOffset o) { return p.anchor < o; });
    if (after == mPages.begin())
        return nullptr;
    // Points into mPages, so it must not be kept across recordPage or clear.
    return &*(after - 1);
}

std::optional<ShownChunk> ChunkHistory::takePending(TextOffset cursor)
{
    std::optional<ShownChunk> taken;
    if (mPending && mPending->anchor == cursor)
        taken = mPending;
    // Dropped even when the cursor does not match, so a pending chunk gets one chance.
    mPending.reset();
    return taken;
}
