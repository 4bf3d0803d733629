/*
 * Reads text chunk by chunk through the chain that supplies the view's options: the current user's
 * options, then the margin frame that narrows the column, then the view model. It checks that a
 * change anywhere in this chain takes effect at the very next chunk. The current options are one
 * shared instance, so the fixture saves them first and puts them back at the end.
 */
#include "reading/bars/DrawnMarginOptions.h"

#include "FakeBarStores.h"
#include "core/settings/CurrentOptions.h"
#include "core/settings/StandardOptions.h"
#include "reading/FixedWidthMeasurer.h"
#include "reading/bars/BorderViewPresenter.h"
#include "reading/engine/MainViewModel.h"
#include "reading/settings/CurrentOptionsSource.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The reading view over the user's options as the window builds it: the margin frame narrows
// the column, and the view keeps what it read while neither the options nor the frame change.
class UsersOptionsInTheView : public ::testing::Test {
protected:
    // Narrower than the stored margin of 460 with the frame's slack: the view lays out 440.
    static constexpr float kFrameWidth = 480;

    UsersOptionsInTheView()
    {
        // Must come before the options are replaced, as the destructor restores this copy for the
        // tests that run later.
        CurrentOptions::instance().getOptions(mSaved);
        OptRec rec;
        StandardOptions::defaultWindowOptions(rec);
        rec.font.margin = 460;
        CurrentOptions::instance().setOptions(rec);
        mFrame.setFrameWidth(kFrameWidth);
        mModel.initData("one two three four five six seven eight nine ten", TextEncoding::MacRoman);
    }
    ~UsersOptionsInTheView() override { CurrentOptions::instance().holdOptions(mSaved); }

    std::int32_t nextChunk()
    {
        BurstCounts counts;
        std::int32_t delay = 0;
        std::int32_t letters = 0;
        bool newPage = false;
        return mModel.displayTextBurst(counts, delay, letters, false, newPage);
    }
    static OptRec users()
    {
        OptRec rec;
        CurrentOptions::instance().getOptions(rec);
        return rec;
    }

    // Declared in order of dependence: the narrowing source is built from the user's options and
    // the frame, and the model holds a pointer to that source.
    OptRec mSaved {};
    platform::NotificationCenter mCenter;
    FakeMarginStore mStore;
    BorderViewPresenter mFrame {mStore, mCenter};
    CurrentOptionsSource mUsers;
    DrawnMarginOptions mDrawn {mUsers, mFrame};
    FixedWidthMeasurer mMeasurer {10.0f, 20.0f, ViewBounds {0, 0, 600, 300}};
    MainViewModel mModel {mMeasurer, &mDrawn};
};

} // namespace

TEST_F(UsersOptionsInTheView, AChangeBetweenTwoChunksIsUsedByTheSecond)
{
    // A chunk has as many words as modeOptNum. The margin is the stored one, capped at the frame
    // width less 40: 480 gives 440 and 400 gives 360, while 420 passes unchanged. With the frame's
    // override on, the stored 460 comes through uncapped. A record given straight to the view does
    // not last: the next chunk takes the source's options again, so the 4 has no effect.
    const struct {
        const char* what;
        std::function<void()> change;
        std::int32_t words;
        std::int32_t margin;
    } cases[] = {
        {"nothing changed", [] {}, 1, 440},
        {"the options set",
            [] {
                OptRec rec = users();
                rec.displayMode.modeOptNum = 3;
                CurrentOptions::instance().setOptions(rec);
            },
            3, 440},
        {"the options held while a margin is dragged",
            [] {
                OptRec rec = users();
                rec.displayMode.modeOptNum = 2;
                rec.font.margin = 420;
                CurrentOptions::instance().holdOptions(rec);
            },
            2, 420},
        {"the frame narrowed", [this] { mFrame.setFrameWidth(400); }, 1, 360},
        {"the frame's override on", [this] { mFrame.setManualMargin(200); }, 1, 460},
        {"the view given a record of its own",
            [this] {
                OptRec rec = users();
                rec.displayMode.modeOptNum = 4;
                mModel.setOptions(rec);
            },
            1, 440},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // This first chunk makes the view read and keep the options, so the second shows whether
        // it notices the change.
        EXPECT_EQ(nextChunk(), 1);
        c.change();
        EXPECT_EQ(nextChunk(), c.words);
        EXPECT_EQ(mModel.getOptions().font.margin, c.margin);
        // Back to the first state for the next case.
        mFrame.resetMarginOverride();
        mFrame.setFrameWidth(kFrameWidth);
        OptRec rec = users();
        rec.displayMode.modeOptNum = 1;
        rec.font.margin = 460;
        CurrentOptions::instance().setOptions(rec);
        // Starts the text again. The six cases read 15 words between them, but the text has only
        // ten.
        mModel.resetData();
    }
}
