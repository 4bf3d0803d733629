#pragma once

/// Two menu items that act as a pair of radio items: at most one carries the check mark,
/// and choosing the one that carries it does nothing.
class MenuPair final {
public:
    /// Moves the mark to the first (or second) item; false when it was there already.
    bool choose(bool first)
    {
        if ((first && mFirst) || (!first && mSecond))
            return false;
        show(first);
        return true;
    }
    /// Puts the mark on the first (or second) item, as a state to show, not a choice.
    void show(bool first)
    {
        mFirst = first;
        mSecond = !first;
    }
    bool firstChecked() const { return mFirst; }
    bool secondChecked() const { return mSecond; }

private:
    // Neither is checked until a state is first shown.
    bool mFirst = false;
    bool mSecond = false;
};
