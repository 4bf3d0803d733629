#pragma once

#include "core/sets/SetPanelOutcome.h"
#include "core/sets/SetPanelTexts.h"

#include <optional>
#include <string>

/// The rules of the dialog that names an imported set of a kind, or an imported game text of
/// a game. It refuses an empty name, a built-in "#" name, a leading blank and a name that
/// cannot be a file name; whether the name exists already is for the caller to check.
class ImportSetPresenter final {
public:
    /// Prepares the dialog before each run with the proposed name; isSet false for a game text.
    void initialize(const std::string& kind, const std::string& proposedName, bool isSet);
    const SetPanelTexts& texts() const { return mTexts; }
    bool isSet() const { return m_bSet; }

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
    bool m_bSet = true;
};
