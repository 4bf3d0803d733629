#pragma once

#include "core/sets/SetPanelOutcome.h"

#include <optional>
#include <string>

class DrillSessionFilesList;

/// The rules of the dialog that names a new or duplicated drill: the name must not be empty,
/// must fit a drill's name field in Mac Roman, and must be new in the drill set (compared
/// byte for byte, so names that differ only in letter case are both allowed).
class NewDrillNamePresenter final {
public:
    /// Prepares the dialog: the list the name must be new in, the proposed name, cancelled
    /// until OK.
    void initializeName(const std::string& proposed, const DrillSessionFilesList* list);
    void typeName(const std::string& name) { mName = name; }
    const std::string& name() const { return mName; }

    SetPanelOutcome okButton();
    SetPanelOutcome cancelButton();

    bool canceled() const { return m_bCanceled; }
    /// The name; nothing when cancelled or empty.
    std::optional<std::string> setName() const;

private:
    const DrillSessionFilesList* m_drillList = nullptr;
    std::string mName;
    bool m_bCanceled = true;
};
