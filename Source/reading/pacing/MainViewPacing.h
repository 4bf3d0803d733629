/*
 * Lets the pacing engine work against an interface while a display model does the showing: each
 * override hands its call on to the model or to one of the navigation callbacks, which may be left
 * empty.
 */
#pragma once

#include "reading/pacing/PacingView.h"

#include <functional>

class MainViewModel;

/// The pacing engine's view over a display model. The steps back belong to the view's
/// navigation, which the owner hands in.
class MainViewPacing final : public PacingView {
public:
    struct Navigation {
        // Answers whether the view moved. With highlighted set to true, the engine in a
        // highlighted page mode only updates the percent and shows no further chunk.
        std::function<bool(TextOffset offset, bool& highlighted)> backToPos;
        std::function<bool(bool& highlighted)> backBlock;
        std::function<void()> lastPage;
    };

    MainViewPacing(MainViewModel& model, Navigation navigation);

    std::int32_t displayTextBurst(
        BurstCounts& counts, std::int32_t& delay, std::int32_t& letters, bool resetLine, bool& newPage) override;
    std::int32_t shownWords() const override;
    TextOffset getStart() const override;
    TextOffset current() const override;
    const char* startWords() const override;
    TextOffset startLen() const override;
    TextEncoding textEncoding() const override;
    std::int32_t getPercent() const override;
    void setPercent(std::int32_t percent) override;
    void setPosition(TextOffset offset) override;
    void initData(std::string_view bytes, TextEncoding encoding) override;
    bool endOfText() const override;
    bool endOfDocument() const override;
    void resetData() override;
    bool backToPos(TextOffset offset, bool& highlighted) override;
    bool backBlock(bool& highlighted) override;
    void lastPage() override;

private:
    // Held by reference, so the model must outlive this view.
    MainViewModel& mModel;
    Navigation mNavigation;
};
