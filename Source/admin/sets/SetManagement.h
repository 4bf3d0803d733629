#pragma once

#include "core/sets/SetPanelOutcome.h"

#include <cstddef>
#include <memory>
#include <span>
#include <string>

class LumCat;

/// The four kinds of sets the administrator manages, each with its label for the set
/// dialogs, the key told when a name is taken, the task codes of its five commands and its
/// store's operations; and the rules the set commands share.
class SetManagement final {
public:
    SetManagement() = delete;

    enum class Command { Create, Duplicate, Delete, Import, Export };

    struct Kind {
        const char* label;
        /// The "Error" table's key shown when a name is already a set of the kind.
        const char* duplicateKey;
        int createCode;
        int duplicateCode;
        int deleteCode;
        int importCode;
        int exportCode;
        /// The import keeps the file's extension in the name it proposes.
        bool proposesExtension;
        std::unique_ptr<LumCat> (*makeList)();
        bool (*createSet)(const std::string& setName);
        bool (*duplicateSet)(const std::string& setName, const std::string& newSet);
        bool (*removeSet)(const std::string& setName);
        bool (*exportSet)(const std::string& setName, const std::string& exportPath);
        bool (*importSet)(const std::string& setName, const std::string& exportPath);
    };

    /// Comprehension tests, custom options, drill texts and drills.
    static std::span<const Kind> kinds();
    /// The kind whose label it is; nullptr for another text.
    static const Kind* kindNamed(const std::string& label);
    /// The kind and command of a task code; nullptr for a code of no set command.
    static const Kind* kindOfTaskCode(int code, Command& command);

    /// The rule of a new set's name on create: a name of the list (case ignored) is told
    /// with the kind's key, a built-in "#" name with "SetCreate"; otherwise Done.
    static SetPanelOutcome checkCreateName(const Kind& kind, const LumCat& list, const std::string& name);
    /// The rule of an imported set's name: a name of the list (case ignored) is told with the
    /// kind's key; otherwise Done.
    static SetPanelOutcome checkImportName(const Kind& kind, const LumCat& list, const std::string& name);
    /// The set name an import proposes for the chosen file: its name, with its extension for
    /// the kinds that keep it.
    static std::string proposedImportName(const Kind& kind, const std::string& path);

    /// Room for the report of the sets a drill set import would replace, end included.
    static constexpr std::size_t kReportBufferSize = 2000;
    /// The report cut to fit the room, at the end of a whole line (lines end in CR).
    static std::string boundedReport(const std::string& report);
};
