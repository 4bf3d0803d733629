/*
 * Applies a bar choice only when it moves a check mark, and otherwise sets the marks from the
 * stored options without touching the bars.
 */
#include "reading/menus/OptionsMenu.h"

#include "core/messages/NotificationNames.h"

OptionsMenu::OptionsMenu(ReadingBars& bars, OptionsSource& options, platform::NotificationCenter& center)
    : mBars(bars)
    , mOptions(options)
    , mCenter(center)
{
}

void OptionsMenu::showMenuStates()
{
    OptRec rec {};
    mOptions.getOptions(rec);
    mSliderMarks.show(rec.hideProgress == 0);
    mControlMarks.show(rec.hideControls == 0);
}

void OptionsMenu::switchBar(MenuPair& marks, bool show)
{
    if (!marks.choose(show))
        return;
    // The pair's address picks the bar, so marks must be one of the two members; anything but
    // mSliderMarks lands on the control bar.
    if (&marks == &mSliderMarks)
        mBars.setSliderViewHidden(!show);
    else
        mBars.setControlViewHidden(!show);
}

void OptionsMenu::displayOptionsDone(bool canceled)
{
    if (!canceled)
        mCenter.post(NotificationNames::kDisplayRecommendationNotification);
    mCenter.post(NotificationNames::kOptionsUpdateNotification);
}
