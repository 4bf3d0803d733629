#pragma once

#include <optional>
#include <string>

class DrillSessionFilesList;

/// What the drill set editor's rules ask of its window besides showing their state: the name
/// dialog of a new or duplicated drill.
class DrillEditorView {
public:
    virtual ~DrillEditorView() = default;

    /// Runs the name dialog with a proposed name; the name must be new in the list. The name,
    /// or nothing when cancelled.
    virtual std::optional<std::string> runNewDrillName(const std::string& proposed, const DrillSessionFilesList& list)
        = 0;
};
