/*
 * Remembers the lit item and turns each pointer move into the changes to draw.
 */
#include "course/home/MenuHover.h"

MenuHover::Change MenuHover::moved(int item, bool soundOn)
{
    Change change;
    if (item < 0)
        return leaveTab();
    if (item != mLast) {
        // Moving from item 3 to 5 gives off 3, on 5.
        change.off = mLast;
        change.playSound = soundOn;
        mLast = item;
    }
    change.on = item;
    return change;
}

MenuHover::Change MenuHover::leaveTab()
{
    Change change;
    change.off = mLast;
    mLast = -1;
    return change;
}
