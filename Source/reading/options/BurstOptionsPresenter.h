#pragma once

#include "platform/events/NotificationCenter.h"
#include "reading/settings/OptionsStore.h"

#include <array>
#include <cstdint>
#include <string_view>

/// The rules of the burst dialog: the kind that ends a burst (0 sentences, 1 words, 2 line
/// ends, 3 punctuation marks, 4 flashes) and how many of them, 1 to 999. The page modes
/// without a per-word highlight offer fewer kinds, with a warning saying so.
class BurstOptionsPresenter final {
public:
    static constexpr int kKindCount = 5;
    static constexpr int kFlashes = 4;
    static constexpr int kLineEnds = 2;

    BurstOptionsPresenter(OptionsStore& options, platform::NotificationCenter& center);

    /// Shows the record's kind and amount; the display mode decides the kinds offered.
    void initialize();
    /// A radio cell was chosen; a kind not offered is ignored.
    void selectKind(int kind);
    /// The amount field's text changed while being typed.
    void amountChanged(std::string_view text);
    /// The amount field's editing ended: 1 to 999.
    void amountEdited();
    void amountStepped(std::int32_t delta);
    /// Stores kind and amount (clamped) in a fresh copy of the record and posts
    /// "OptionsUpdateNotification".
    void ok();
    void cancel() { m_bCanceled = true; }
    bool canceled() const { return m_bCanceled; }

    bool kindEnabled(int kind) const;
    int selectedKind() const { return mKind; }
    std::int32_t amount() const { return mAmount; }
    /// What the amount counts, for the selected kind.
    const char* amountLabel() const { return mAmountLabel; }
    bool warningShown() const { return mWarning; }

    /// The kinds a display mode and option offer.
    static std::array<bool, kKindCount> kindsOffered(std::int32_t mode, std::int32_t modeOpt);
    /// The kind selected on opening for a stored kind.
    static int kindOnOpening(int storedKind, std::int32_t mode, std::int32_t modeOpt);
    static bool warningFor(std::int32_t mode, std::int32_t modeOpt);
    /// The radio cell's title of a kind; empty for an unknown kind.
    static const char* kindName(int kind);
    /// What the amount of a kind counts; nullptr for an unknown kind.
    static const char* amountLabelOf(int kind);

private:
    void setOptionByIndex(int kind);

    OptionsStore& mOptions;
    platform::NotificationCenter& mCenter;
    std::array<bool, kKindCount> mEnabled {};
    int mKind = 0;
    std::int32_t mAmount = 1;
    const char* mAmountLabel = "";
    bool mWarning = false;
    bool m_bCanceled = true;
};
