#pragma once

#include "core/sets/SetPanelOutcome.h"
#include "core/sets/SetPanelTexts.h"

#include <optional>
#include <string>

/// The rules of the dialog that names a new set of a kind ("Drill Text", "Custom Options",
/// ...). It refuses an empty name, a built-in "#" name, a leading blank and a name that
/// cannot be a file name; whether the set exists already is for the caller to check.
class CreateSetPresenter final {
public:
    /// Prepares the dialog before each run: its texts, an empty name, cancelled until OK.
    void initializeName(const std::string& kind);
    const SetPanelTexts& texts() const { return mTexts; }

    void typeName(const std::string& name) { mName = name; }
    const std::string& name() const { return mName; }

    SetPanelOutcome okButton();
    SetPanelOutcome cancelButton();

    bool canceled() const { return m_bCanceled; }
    /// The typed name; nothing when cancelled or empty.
    std::optional<std::string> setName() const;

private:
    SetPanelTexts mTexts;
    std::string mName;
    bool m_bCanceled = true;
};
