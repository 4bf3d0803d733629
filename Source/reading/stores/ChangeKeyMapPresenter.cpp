/*
 * Edits one function's key stroke on a working copy: initializeWithIndex() takes it from the map,
 * the setters change it, and only ok() hands it back.
 */
#include "reading/stores/ChangeKeyMapPresenter.h"

ChangeKeyMapPresenter::ChangeKeyMapPresenter(KeyMapping& map)
    : mMap(map)
{
}

void ChangeKeyMapPresenter::initializeWithIndex(int index)
{
    // An index outside the function table falls back to function 0.
    mIndex = index < 0 || index >= KeyMapping::kFunctionCount ? 0 : index;
    const KeyStroke& stroke = mMap.strokeAtIndex(mIndex);
    mShift = stroke.shift;
    mControl = stroke.control;
    mKeyRow = KeyMapping::indexFromKeyValue(stroke.keyCode);
    mErrorShown = false;
}

void ChangeKeyMapPresenter::setShift(bool on)
{
    mShift = on;
    mErrorShown = false;
}

void ChangeKeyMapPresenter::setControl(bool on)
{
    mControl = on;
    mErrorShown = false;
}

void ChangeKeyMapPresenter::selectKeyRow(int row)
{
    mKeyRow = row < 0 || row >= KeyMapping::kKeyNameCount ? -1 : row;
    mErrorShown = false;
}

ChangeKeyMapPresenter::Outcome ChangeKeyMapPresenter::ok()
{
    if (!okEnabled())
        return Outcome::NoKey;
    const std::uint16_t key = KeyMapping::keyValueFromIndex(mKeyRow);
    // The duplicate test must come before setKey(), so a refused stroke leaves the map untouched
    // and the user's choices in place.
    if (mMap.isDuplicateAtIndex(mIndex, key, mShift, mControl)) {
        mErrorShown = true;
        return Outcome::Duplicate;
    }
    return mMap.setKey(key, mShift, mControl, mIndex) ? Outcome::Stored : Outcome::NotSaved;
}
