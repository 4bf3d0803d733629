#pragma once

#include "core/records/OptRec.h"
#include "core/settings/FolderSource.h"
#include "core/settings/StoredFile.h"

#include <cstdint>
#include <string>

class StoreReporter;

/// The logged-on user's reading options, kept in the user's file "options" (one 436-byte
/// record image). Every change is written at once, atomically.
class CurrentOptions final {
public:
    /// The shared instance, created on first use and never freed: the logged-on user's folder,
    /// reported through alerts.
    static CurrentOptions& instance();
    /// A holder of the options in the folder userFolder answers (empty while nobody is
    /// logged on), telling the user through reporter.
    CurrentOptions(FolderSource userFolder, StoreReporter& reporter);

    /// Copies the held record out; a record never filled (speed 0) first gets the defaults
    /// and is saved.
    void getOptions(OptRec& rec);
    /// The held record in place, under the same rule: for reading a few fields at once, where
    /// a copy of the whole record would only be thrown away.
    const OptRec& options();
    /// Copies the record in and saves it. Posts nothing: callers post their notifications.
    void setOptions(const OptRec& rec);
    /// Copies the record in without saving it: for a change made in many small steps (a
    /// margin dragged), which saveOptionsFile writes once when it is done.
    void holdOptions(const OptRec& rec)
    {
        m_optRec = rec;
        ++mChanges;
    }
    /// Moves on at every change of the held record, so that a reader can tell whether what
    /// it read last still stands.
    std::uint64_t changeCount() const { return mChanges; }

    /// Reads the current user's file, bringing every field within its limits. A missing file
    /// is created with the defaults; a damaged one (empty, longer than a record, not a regular
    /// file, unreadable, or a record that is plainly not one of ours) is moved aside and
    /// reported, and the defaults are used. False (the held record unchanged) when nobody is logged on
    /// or a new file could not be written; false with the defaults held, and the file left
    /// as it is, when an unreadable file could not be moved aside.
    bool loadOptionsFile();
    /// Writes the held record over the current user's file; false (and the user told) when
    /// that failed, false without a word when nobody is logged on or the user has no file
    /// yet (loading creates it; saving never does).
    bool saveOptionsFile();

    /// The file of the logged-on user; empty while nobody is logged on.
    std::string optionsFilePath() const;

private:
    FolderSource mUserFolder;
    StoredFile<OptRec> mFile;
    OptRec m_optRec;
    std::uint64_t mChanges = 0;
};
