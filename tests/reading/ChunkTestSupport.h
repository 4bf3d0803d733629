#pragma once

#include "reading/engine/MainViewModel.h"

#include "FakeOptionsSource.h"
#include "FixedWidthMeasurer.h"

#include <cstdint>
#include <string>
#include <vector>

/// One chunk as the engine answered it.
struct ChunkResult {
    std::int32_t words = 0;
    std::vector<std::string> lines;
    BurstCounts counts;
    std::int32_t delay = 0;
    std::int32_t letters = 0;
    bool newPage = false;
    TextOffset before = 0;
    TextOffset after = 0;
};

/// A reading view over a fixed-width font (10 points a character, 20 a line) in a view the
/// test sizes, with options the test sets.
class ChunkRig {
public:
    explicit ChunkRig(
        ViewBounds bounds = ViewBounds {0, 0, 400, 300}, float charWidth = 10.0f, float lineHeight = 20.0f)
        : mMeasurer(charWidth, lineHeight, bounds)
    {
        mOptions.mOptions.font.margin = 300;
    }

    void setMode(std::int32_t mode, std::int32_t modeOpt, std::int32_t count, bool remainder = false)
    {
        mOptions.mOptions.displayMode
            = DisplayModeRec {mode, modeOpt, count, remainder ? std::uint8_t {1} : std::uint8_t {0}};
    }

    void load(const std::string& text, TextEncoding encoding = TextEncoding::MacRoman)
    {
        mModel.initData(text, encoding);
        mModel.resetToTopOfPage();
    }

    ChunkResult next(bool resetLine = false)
    {
        ChunkResult r;
        r.before = mModel.current();
        r.words = mModel.displayTextBurst(r.counts, r.delay, r.letters, resetLine, r.newPage);
        r.after = mModel.current();
        for (std::int32_t i = 0; i < std::min(mModel.m_nLines, kMaxDisplayLines); ++i)
            r.lines.emplace_back(mModel.m_line[static_cast<std::size_t>(i)].data());
        return r;
    }

    /// Every chunk up to the one answering 0 (which is left out), at most limit of them.
    std::vector<ChunkResult> all(std::size_t limit = 1000000)
    {
        std::vector<ChunkResult> chunks;
        bool first = true;
        while (chunks.size() < limit) {
            ChunkResult r = next(first);
            first = false;
            if (r.words == 0)
                break;
            chunks.push_back(std::move(r));
        }
        return chunks;
    }

    FixedWidthMeasurer mMeasurer;
    FakeOptionsSource mOptions;
    MainViewModel mModel {mMeasurer, &mOptions};
};

/// The words of a text or a display line: runs of bytes between TAB, CR and blank.
inline std::vector<std::string> wordsOf(const std::string& text)
{
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\r') {
            if (!word.empty())
                words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty())
        words.push_back(word);
    return words;
}
