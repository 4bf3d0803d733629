#pragma once

#include "reading/stores/KeyMapping.h"

#include <string>

/// The rules of the key sheet: one function's key stroke, changed unless another function
/// already has the new one.
class ChangeKeyMapPresenter final {
public:
    enum class Outcome {
        Stored, // the map holds the stroke and the file has it: the sheet closes
        NotSaved, // the map holds the stroke, the file could not take it (reported): the sheet closes
        Duplicate, // another function has the stroke: beep, show "DuplicateKey", stay open
        NoKey, // no key row is selected: nothing happens
    };

    explicit ChangeKeyMapPresenter(KeyMapping& map);

    /// Shows function index's stroke: its name, its boxes and its key row selected.
    void initializeWithIndex(int index);
    // Each change of the boxes or of the key selection hides the error line.
    void setShift(bool on);
    void setControl(bool on);
    /// -1 for no row.
    void selectKeyRow(int row);
    [[nodiscard]] Outcome ok();

    std::string functionName() const { return KeyMapping::functionByIndex(mIndex); }
    bool shift() const { return mShift; }
    bool control() const { return mControl; }
    int selectedKeyRow() const { return mKeyRow; }
    bool errorShown() const { return mErrorShown; }
    bool okEnabled() const { return mKeyRow >= 0; }
    int index() const { return mIndex; }

private:
    KeyMapping& mMap;
    int mIndex = 0;
    bool mShift = false;
    bool mControl = false;
    int mKeyRow = -1;
    bool mErrorShown = false;
};
