#pragma once

#include "platform/events/NotificationCenter.h"
#include "reading/menus/MenuPair.h"
#include "reading/menus/ReadingBars.h"
#include "reading/settings/OptionsSource.h"

/// The Options menu's decisions that need no window: the check marks of the two bar pairs
/// (show or hide the slider bar, show or hide the control bar) and what the menu announces
/// after the display-mode dialog.
class OptionsMenu final {
public:
    OptionsMenu(ReadingBars& bars, OptionsSource& options, platform::NotificationCenter& center);

    /// Puts the bar marks where the user's options say (hideProgress, hideControls), showing
    /// or hiding nothing: at logon, and whenever a whole record was applied.
    void showMenuStates();

    // The four bar items; the item that carries its mark already does nothing.
    void showTopControls() { switchBar(mSliderMarks, true); }
    void hideTopControls() { switchBar(mSliderMarks, false); }
    void showBottomControls() { switchBar(mControlMarks, true); }
    void hideBottomControls() { switchBar(mControlMarks, false); }

    bool showSliderChecked() const { return mSliderMarks.firstChecked(); }
    bool hideSliderChecked() const { return mSliderMarks.secondChecked(); }
    bool showControlChecked() const { return mControlMarks.firstChecked(); }
    bool hideControlChecked() const { return mControlMarks.secondChecked(); }

    /// After the display-mode dialog: "DisplayRecommendationNotification" unless it was
    /// cancelled, then "OptionsUpdateNotification" in every case.
    void displayOptionsDone(bool canceled);

private:
    void switchBar(MenuPair& marks, bool show);

    ReadingBars& mBars;
    OptionsSource& mOptions;
    platform::NotificationCenter& mCenter;
    MenuPair mSliderMarks; // show first, hide second
    MenuPair mControlMarks;
};
