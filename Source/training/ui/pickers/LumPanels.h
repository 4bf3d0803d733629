#pragma once

#include "training/pickers/TextStore.h"

#include <optional>
#include <string>

class CreateSetPanel;
class QWidget;

/// The shared create-set dialog of the save dialogs, and the loop that names and creates a
/// new comprehension test set or drill text set with it.
class LumPanels final {
public:
    /// The shared object, made on first use over the given parent (nullptr: no parent).
    static LumPanels& instance(QWidget* parent = nullptr);

    /// Names and creates a new set; its name, or nothing after Cancel or when it could not be
    /// made.
    std::optional<std::string> createNewCompTestSet();
    std::optional<std::string> createNewDrillTextSet();
    std::optional<std::string> createNewSet(const TextStore& store);

    CreateSetPanel* createNewSetPanel() const { return mCreateNewSetPanel; }

private:
    explicit LumPanels(QWidget* parent);

    CreateSetPanel* mCreateNewSetPanel;
};
