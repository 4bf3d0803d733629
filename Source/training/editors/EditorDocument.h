#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// What the text editors share: the changed mark every edit sets, the set and name the text
/// belongs to (both or neither), and the question of key "SaveChanges" before unsaved changes
/// would be lost.
class EditorDocument final {
public:
    /// The answers of checkToSave, as the editors number them.
    enum class Answer { Saved = 1, DontSave = 2, Cancel = 3 };

    /// Keeps both names only when both are given and not empty; else neither.
    void setNames(const std::optional<std::string>& setName, const std::optional<std::string>& name);
    bool named() const { return mSetName.has_value(); }
    /// The set and the name; empty when unnamed.
    std::string setName() const { return mSetName.value_or(std::string()); }
    std::string name() const { return mName.value_or(std::string()); }
    const std::optional<std::string>& optionalSetName() const { return mSetName; }
    const std::optional<std::string>& optionalName() const { return mName; }
    /// True when the text belongs to a built-in "#" set.
    bool readOnly() const;

    void textChanged() { m_bTextChanged = true; }
    void clearChanged() { m_bTextChanged = false; }
    bool changed() const { return m_bTextChanged; }

    /// Without changes: Saved, at once. Otherwise asks whether to save them (Yes, No, Cancel):
    /// No answers DontSave and Cancel Cancel; Yes runs save, and answers Saved when it saved
    /// and Cancel when it did not, so that the editor stays open with its text.
    Answer checkToSave(const std::function<bool()>& save) const;

    /// Tells the "Error" table's text of a key with its "%@" filled in, in order (OK only).
    static void tell(const char* key, const std::vector<std::string>& values);

private:
    std::optional<std::string> mSetName;
    std::optional<std::string> mName;
    bool m_bTextChanged = false;
};
