#pragma once

#include "core/settings/StoredFileResults.h"
#include "core/settings/StoredFileRules.h"

#include <set>
#include <string>

class StoreReporter;

/// The part of every store's file handling that works on bytes: reading the file whole,
/// setting a damaged file aside, writing atomically, and telling the user, each as the
/// store's rules say. `StoredFile` adds the store's decoder, encoder and defaults.
class StoredFilePolicy final {
public:
    /// The owner names the file in messages of stores that name it by owner.
    StoredFilePolicy(const StoredFileRules& rules, StoreReporter& reporter, std::string owner = {});

    enum class Contents {
        Bytes, // bytes for the decoder (a short record already zero-filled)
        Defaults, // an empty file that holds the defaults
        NoFile,
        // Something stands there that is not a file of the store's: a link, folder, pipe,
        // socket or device, a file larger than the rules allow, one that cannot be read, or
        // one empty or too short where the rules call that damaged.
        Damaged,
    };
    struct Reading {
        Contents contents = Contents::NoFile;
        std::string bytes;
    };
    /// Reads the whole file, never through a link, never waiting on a named pipe and never
    /// more than the rules' maxBytes, and sorts out what it holds. Changes nothing.
    [[nodiscard]] Reading read(const std::string& path) const;

    enum class Damage { SetAside, InPlace, Ignored };
    /// Deals with a damaged file as the rules say: moves it aside and tells the user, or tells
    /// the user that it could not be moved (and, when the rules say so, refuses every save
    /// into its place until a load finds the file good), or lets it be.
    [[nodiscard]] Damage dealWithDamaged(const std::string& path);
    /// Ends the refusal of saves that a damaged file left in place started; every load does
    /// this before it looks at the file.
    void lookAfresh(const std::string& path) { mHeldBack.erase(path); }
    /// True while saves into the path are refused.
    [[nodiscard]] bool heldBack(const std::string& path) const { return mHeldBack.count(path) != 0; }

    /// Writes the bytes atomically (a temporary file in the same folder, then renamed), unless
    /// saves are held back or the rules keep a save from creating the file; a load's writing
    /// of the defaults passes creating. Failures are told as the rules say.
    [[nodiscard]] StoredFileSave write(const std::string& path, const std::string& bytes, bool creating = false);

    /// Moves a damaged file to its name with ".corrupt" added, or ".corrupt2" to ".corrupt99"
    /// when that is taken, so that nothing written later replaces it. A link, folder or pipe is
    /// moved itself (never what a link points at); a name counts as taken when anything stands
    /// there, a dangling link included. Answers the name it now has (without its folder), or
    /// empty when it could not be moved. Tells nobody.
    static std::string setAsideDamaged(const std::string& path);

    const StoredFileRules& rules() const { return mRules; }

private:
    void tell(const char* key, const std::string& path, const std::string& keptAs = {});
    void saveFailed(const std::string& path);

    StoredFileRules mRules;
    StoreReporter& mReporter;
    std::string mOwner;
    std::set<std::string> mHeldBack; // damaged files left in place that saves must not replace
    std::set<std::string> mFailing; // files whose failed save has been told
};
