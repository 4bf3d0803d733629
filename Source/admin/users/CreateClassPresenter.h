#pragma once

#include <functional>
#include <string>
#include <vector>

/// The rules of the sheet that asks for a new class's name: an empty name, a leading blank, a
/// character Mac Roman lacks (refused, and named, in every name typed into the program) and a
/// name already in use (ignoring case) are told inside the sheet, which stays; typing hides
/// the text again.
class CreateClassPresenter final {
public:
    /// Answers whether a class of that name (ignoring case) exists already.
    using ClassExists = std::function<bool(const std::string& name)>;

    explicit CreateClassPresenter(ClassExists classExists);

    /// Prepares the sheet before each run: an empty name, no error shown.
    void initialize();
    void typeClassName(const std::string& name);

    /// The name typed; empty after Cancel.
    const std::string& className() const { return mClassName; }
    /// The "Error" table's key of the error shown in the sheet; empty while none is shown.
    const std::string& errorKey() const { return mErrorKey; }
    /// The texts of the error's "%@" marks, in order.
    const std::vector<std::string>& errorValues() const { return mErrorValues; }

    /// True when the sheet ends with the name; false when it stays with an error shown.
    bool CreateButton();
    /// Empties the name; the sheet ends.
    void CancelButton();

private:
    ClassExists mClassExists;
    std::string mClassName;
    std::string mErrorKey;
    std::vector<std::string> mErrorValues;
};
