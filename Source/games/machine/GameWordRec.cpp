/*
 * Turns the field numbers 1 to 6 into array entries 0 to 5, so field 6 is mText[5].
 */
#include "games/machine/GameWordRec.h"

platform::MacRomanText GameWordRec::textField(int index) const
{
    if (index < 1 || index > kTextFieldCount)
        return {};
    return mText[index - 1].text();
}

void GameWordRec::setTextField(int index, const platform::MacRomanText& text)
{
    if (index < 1 || index > kTextFieldCount)
        return;
    mText[index - 1].setText(text);
}
