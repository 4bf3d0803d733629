#pragma once

#include "training/pickers/TextStore.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// The loop a save dialog's new-set button runs: ask a name with the create-set dialog until
/// it names no set there is (letter case ignored), then create the set. Answers the new
/// set's name; nothing after Cancel (also after a refused name) or when the set could not be
/// made (which is told).
class CreateSetLoop final {
public:
    CreateSetLoop() = delete;

    /// Runs the create-set dialog once: the name, or nothing when cancelled.
    using AskName = std::function<std::optional<std::string>()>;
    /// Shows the "Error" table's text of a key.
    using ShowMessage = std::function<void(const char* key)>;

    /// Creates a set of the named kind; true only when it was newly made.
    using CreateSet = std::function<bool(const std::string& setName)>;

    static std::optional<std::string> run(const TextStore& store, const AskName& askName, const ShowMessage& show);
    /// The same loop over a list of the kind's sets, the key that refuses a name among them,
    /// and the kind's creation.
    static std::optional<std::string> run(const std::vector<std::string>& sets, const char* duplicateKey,
        const CreateSet& create, const AskName& askName, const ShowMessage& show);
};
