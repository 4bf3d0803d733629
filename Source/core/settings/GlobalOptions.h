#pragma once

#include "core/records/BrsRec.h"
#include "core/records/MiscRec.h"
#include "core/settings/FolderSource.h"
#include "core/settings/StoredFile.h"

#include <cstdint>
#include <string>

class StoreReporter;

/// The site options that the administrator sets for everybody: the base-reading-speed rule and
/// the miscellaneous options, kept in the property list "globalConfig" of the data folder
/// (20 keys). The file is read once, at the first get; every save rewrites it atomically.
class GlobalOptions final {
public:
    /// The shared instance, created on first use and never freed: the program's data folder,
    /// reported through alerts.
    static GlobalOptions& instance();
    /// A holder of the options in the folder dataFolder answers, telling the user through
    /// reporter (the shared instance is the one the program uses).
    GlobalOptions(FolderSource dataFolder, StoreReporter& reporter);
    GlobalOptions(const GlobalOptions&) = delete; // its decoder reads the held records
    GlobalOptions& operator=(const GlobalOptions&) = delete;

    /// Loads the file on first use; copies the rule out.
    void getBRSValues(BrsRec& rec);
    /// Copies the seven rule fields in (reserved words zero) and rewrites the file.
    void saveBRSValues(const BrsRec& rec);
    /// The default rule.
    static void getBRSDefaults(BrsRec& rec);

    /// Loads the file on first use, applies the edition's fixed values, copies the options out.
    void getMiscValues(MiscRec& rec);
    /// Copies the twelve option fields and the font name in (reserved parts zero) and
    /// rewrites the file.
    void saveMiscValues(const MiscRec& rec);
    /// Fills the options with their defaults; the reserved parts stay as the record has them.
    static void getMiscDefaults(MiscRec& rec);
    /// Edition 1 has no home-window, menu-mode or reading-mode lockouts and always allows
    /// the manual speed override.
    static void applyEditionValues(MiscRec& rec, int edition);

    /// Reads "globalConfig" (an absent key gives its default). A missing file is created
    /// with the defaults; a damaged one (empty, not a regular file, not a property list of a
    /// dictionary, or a key holding a kind of value never written there) is moved aside, reported, and replaced by the
    /// defaults; one that cannot be moved is left for the next save to replace.
    void loadOptionsPlist();
    /// Writes the 20 keys from the held records; false (and the user told) when that failed.
    bool saveOptionsPlist();

    bool fileLoaded() const { return m_bFileLoaded != 0; }
    std::string globalConfigPath() const;

private:
    struct Records {
        BrsRec brs;
        MiscRec misc;
    };
    StoredFile<Records>::Format configFormat();
    void loadOnFirstUse();

    FolderSource mDataFolder;
    StoredFile<Records> mFile;

    std::uint8_t m_bFileLoaded = 0;
    BrsRec m_brsRec;
    MiscRec m_miscRec;
};
