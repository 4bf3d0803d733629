#pragma once

#include "core/records/OptionFileRec.h"
#include "core/records/PCRec.h"
#include "core/settings/FolderSource.h"

#include <cstdint>
#include <functional>
#include <string>

/// Hands out the user's current reading options.
using CurrentOptionsReader = std::function<void(OptRec&)>;

/// The custom option sets of the data folder's "CustomOptions3" folder: one file per set, its
/// name the set's name with ".db", holding a run of 692-byte PCRec records. Set names that
/// begin with "#" are the built-in sets. Every name passes the shared name check before it
/// becomes a file name. Alerts tell the user of a missing or unreadable set file.
class CustomOptionsFiles final {
public:
    /// The shared instance, created on first use and never freed: the data folder's
    /// "CustomOptions3" and the logged-on user's options.
    static CustomOptionsFiles& instance();
    /// Sets kept in the folder setsFolder answers (ending in "/"; empty when there is none),
    /// adding the options currentOptions hands out.
    CustomOptionsFiles(FolderSource setsFolder, CurrentOptionsReader currentOptions);

    /// The folder of the sets, ending in "/"; empty when there is none.
    std::string setsFolder() const { return mSetsFolder(); }
    /// The set file of a set; empty when there is no folder or the name cannot be a file name.
    std::string getFilePath(const std::string& setName) const;
    /// The folder of the sets in folder: 0, or the code of why it cannot be used.
    std::int32_t getParentRef(std::string& folder) const;

    /// Creates the empty file of a new set; true only when the file is new.
    [[nodiscard]] bool createOptionsSet(const std::string& setName) const;
    /// Creates the new set's file and copies the old set's file (data and attributes) into
    /// it; nothing when the new file exists already. True when the copy was made.
    bool duplicateOptionsSet(const std::string& oldSet, const std::string& newSet) const;
    /// Deletes the set's file; false when there is none.
    bool removeOptionsSet(const std::string& setName) const;
    /// Writes the set's export file (ImportExport); false when the set has no file or the
    /// export failed (the user has been told why).
    bool exportOptionsSet(const std::string& setName, const std::string& exportPath) const;
    /// Creates the set from an export file (ImportExport); false when the file is missing
    /// or the import failed (the user has been told why).
    bool importOptionsSet(const std::string& setName, const std::string& exportPath) const;

    /// Appends the user's current options to the set under the name (in Mac Roman, at most 62
    /// characters are kept), after the whole records, each kept byte for byte. Nothing when the
    /// set already has an option of exactly that name, when the name is empty or has no Mac
    /// Roman form, or when the set file is missing or damaged and could not be set aside (told
    /// by the set's list); a failed write is reported and the old file kept. True when the
    /// option was added.
    bool addOption(const std::string& optionName, const std::string& setName) const;
    /// Puts the user's current options in place of the set's option of exactly that name, in
    /// one rewrite of the set file; the set keeps one option of the name. Nothing when the set
    /// has no option of the name, or its file is missing or damaged and could not be set aside;
    /// a failed write is reported and the old file kept. True when the option was replaced.
    bool replaceOption(const std::string& optionName, const std::string& setName) const;
    /// Removes the option of exactly that name and rewrites the set file; false when absent
    /// or when the rewrite failed (the old file is then kept).
    bool removeOption(const std::string& optionName, const std::string& setName) const;
    /// Copies out the option of exactly that name, or the set's first option (in name order)
    /// when it has none of that name. A built-in set's option answers the largest window, so
    /// that the screens that use it fill the display. False, with out unchanged, when the set
    /// has no options.
    [[nodiscard]] bool getOptions(OptionFileRec& out, const std::string& setName, const std::string& optionName) const;

    /// The set file's record as a memory record, and back (see PCRecConversion).
    static OptionFileRec convertFromPCRec(const PCRec& file);
    static PCRec convertToPCRec(const OptionFileRec& options);

private:
    FolderSource mSetsFolder;
    CurrentOptionsReader mCurrentOptions;
};
