#pragma once

#include <string>
#include <vector>

/// One item of a set as the pickers show it: its name and the path of its file.
struct TextItem {
    std::string name;
    std::string path;
};

/// What the pickers, save dialogs and removers ask of a store of named texts in sets: the
/// comprehension tests (CompTestStore) or the drill texts (DrillTextStore).
class TextStore {
public:
    virtual ~TextStore() = default;

    /// The names of the sets, in catalog order.
    virtual std::vector<std::string> setNames() const = 0;
    /// The items of a set, in catalog order; none for a set that does not exist.
    virtual std::vector<TextItem> items(const std::string& setName) const = 0;
    /// Deletes an item's files; true when they are gone.
    [[nodiscard]] virtual bool removeItem(const std::string& setName, const TextItem& item) const = 0;
    /// Creates an empty set; true only when it was newly made.
    [[nodiscard]] virtual bool createSet(const std::string& setName) const = 0;
    /// The kind as the set dialogs name it ("Comprehension Test", "Drill Text").
    virtual std::string kindLabel() const = 0;
    /// The "Error" key that refuses a new set whose name a set has already.
    virtual const char* duplicateSetKey() const = 0;
};
