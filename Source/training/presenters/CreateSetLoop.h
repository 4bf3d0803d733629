#pragma once

#include "training/presenters/TextStore.h"

#include <functional>
#include <optional>
#include <string>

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

    static std::optional<std::string> run(const TextStore& store, const AskName& askName, const ShowMessage& show);
};
