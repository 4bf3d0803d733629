#pragma once

#include "core/records/OptRec.h"
#include "platform/text/MacRomanText.h"
#include "reading/engine/DisplayLines.h"
#include "reading/text/TextData.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

/// The layout fields a chunk builder reads before it builds: with them and the cursor at the
/// chunk's start, the builder makes the same chunk again, in the same place.
struct LayoutSnapshot {
    std::int32_t previousLines = 0;
    std::int32_t lines = 0;
    float lineLen = 0.0f;
    std::int32_t lineCount = 0;
    float x = 0.0f;
    float y = 0.0f;
    std::int32_t fixation = 1;
};

/// One chunk shown: where it began and the layout it was built from.
struct ShownChunk {
    TextOffset anchor = 0;
    TextOffset firstWord = 0; // the anchor past the separators before the chunk's first word
    LayoutSnapshot before;
    bool resetLine = false;
};

/// The first chunk of a page of the highlight options, with everything its builder reads:
/// the page, its background and every later chunk of it follow from here.
struct PageStart {
    TextOffset anchor = 0;
    LayoutSnapshot before;
    LineBuffer previousFirstLine {};
    bool backgroundSet = false;
    bool resetLine = false;
};

/// What decides how a text is cut and placed; chunks remembered under another layout say
/// nothing about the present one.
struct LayoutKey {
    DisplayModeRec displayMode;
    std::int32_t margin = 0;
    std::int32_t fontSize = 0;
    platform::MacRomanText fontName;
    float width = 0.0f;
    float height = 0.0f;

    bool operator==(const LayoutKey&) const = default;
};

/// The chunks shown since the last jump, so that a step back lands on the chunk that was on
/// display before, built as it was first built; and, for the highlight options, the starts
/// of the pages shown, from which any chunk of a page is replayed. Chunks only move on: one
/// that begins at or before a remembered one's first word replaces it and everything after.
class ChunkHistory final {
public:
    /// The most chunks kept; older ones fall back to walking the text backwards.
    static constexpr std::size_t kMaxChunks = 1u << 17;
    /// The most page starts kept, for the same reason.
    static constexpr std::size_t kMaxPages = 1u << 14;

    void clear();
    /// Forgets everything when the layout is no longer the one the records were made under.
    void keepFor(const LayoutKey& key);

    void recordChunk(const ShownChunk& chunk);
    /// The chunk shown before the one beginning at shown; that one is forgotten.
    std::optional<ShownChunk> stepBack(TextOffset shown);
    /// The chunk that began at anchor, forgetting every later one.
    std::optional<ShownChunk> backTo(TextOffset anchor);
    bool empty() const { return mChunks.empty(); }
    std::size_t chunkCount() const { return mChunks.size(); }

    void recordPage(const PageStart& page);
    /// The latest page that began before (or, with orAt, at) offset.
    const PageStart* pageBefore(TextOffset offset, bool orAt = false) const;
    std::size_t pageCount() const { return mPages.size(); }

    /// A chunk to be built next exactly as recorded, when the builder starts at its anchor.
    void setPending(const ShownChunk& chunk) { mPending = chunk; }
    std::optional<ShownChunk> takePending(TextOffset cursor);
    const std::optional<ShownChunk>& pending() const { return mPending; }

private:
    std::optional<LayoutKey> mKey;
    std::deque<ShownChunk> mChunks;
    std::deque<PageStart> mPages;
    std::optional<ShownChunk> mPending;
};
