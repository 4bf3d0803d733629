#pragma once

#include "core/settings/FolderSource.h"
#include "core/settings/StoredFile.h"
#include "platform/text/PropertyList.h"

#include <cstdint>
#include <string>

class StoreReporter;

/// A user's preferences, kept in the property list "prefs" of the user's folder: switches,
/// counters, speed rules and the last choice of every chooser. Every setter rewrites the whole
/// file at once, atomically.
///
/// A key absent from the file reads as its value in the default table (0, NO, 0.0 or an empty
/// text for keys outside it); reading never adds keys to the file.
class CurrentPrefs final {
public:
    /// The shared instance for the logged-on user, created on first use and never freed: the
    /// users' folders of the data folder, reported through alerts.
    static CurrentPrefs& instance();
    /// A holder of its own, for example to read another user's preferences: the users'
    /// folders are those userFolder answers; trouble with a file is told through reporter.
    CurrentPrefs(UserFolderOf userFolder, StoreReporter& reporter);

    /// Makes the named user current and reads the user's "prefs". A missing file is created
    /// with the default table; a damaged one (empty, not a regular file, not a property list of
    /// a dictionary, or holding a value the setters never write, such as a text for a number
    /// key of the default table) is moved aside, reported, and replaced by the defaults; one
    /// that cannot be moved is left for the next change to replace. False when
    /// the file could not be read or written (the defaults are held).
    bool loadPrefsFileForUser(const std::string& userName);
    /// Reads the named user's "prefs" without creating, moving or writing anything: a missing
    /// or damaged file gives the default table, and setters on this holder change only memory.
    /// False when there was no readable file.
    bool peekPrefsFileForUser(const std::string& userName);

    /// The value of a key: the text of a string value, else empty.
    std::string stringValue(const std::string& key) const;
    /// The value as a 32-bit integer (clamped), a flag or a double; numbers and flags convert.
    std::int32_t intValue(const std::string& key) const;
    bool boolValue(const std::string& key) const;
    double doubleValue(const std::string& key) const;
    /// True when the held dictionary has the key (defaults of absent keys are not counted).
    bool hasKey(const std::string& key) const;

    void setStringValue(const std::string& value, const std::string& key);
    void setIntValue(std::int32_t value, const std::string& key);
    void setBOOLValue(bool value, const std::string& key);
    void setDoubleValue(double value, const std::string& key);

    /// Writes the dictionary to the user's file; false (and the user told) when that failed,
    /// false without a word when there is no user or this holder only peeks.
    bool savePrefsFile();
    /// Replaces the dictionary with the default table.
    void defaultValues();

    /// The default table: 71 keys with their types and values.
    static const platform::PlistValue::Dict& defaultTable();
    /// The default speech voice: creator "meow", identifier 201 (200 before system 10.5).
    static void getDefaultVoiceCreator(std::int32_t& creator, std::int32_t& voiceId);

    /// Counts the changes of the held values (a setter, a load, the defaults), so that a reader
    /// asked for a value many times a second keeps it until the count moves.
    std::uint64_t changeCount() const { return mChanges; }

    const std::string& userName() const { return m_userName; }
    /// The "prefs" file of a user; empty for a name that cannot be a user's.
    std::string prefsFilePath(const std::string& userName) const;

private:
    const platform::PlistValue* lookUp(const std::string& key) const;
    void setValue(const std::string& key, platform::PlistValue value);

    UserFolderOf mUserFolder;
    StoredFile<platform::PlistValue::Dict> mFile;
    platform::PlistValue::Dict m_pPrefs;
    std::string m_userName;
    bool m_bReadOnly = false;
    std::uint64_t mChanges = 0;
};
