#pragma once

#include <cstddef>
#include <cstdint>

/// The largest property list a store reads: far beyond any the program writes (a score file
/// of ten thousand results is a few megabytes), small enough that reading one never strains
/// memory. A larger file is damaged and is never read at all.
inline constexpr std::uint64_t kPropertyListMaxBytes = 16 * 1024 * 1024;

/// The choices that set one store's file apart from another's. Every store spells its rules
/// out beside its own code, so that what it does with a missing, short, empty, oversized or
/// damaged file, and with a failed save, can be read in one place. Whatever the rules, a link,
/// folder, named pipe, socket or device in the file's place is damaged, never followed or read.
struct StoredFileRules {
    /// A load that finds no file (never written, or a damaged one just set aside).
    enum class WhenAbsent {
        KeepAbsent, // the defaults are held; the next save writes the file
        WriteDefaults, // the defaults are held and written at once
    };
    /// A file of no bytes at all.
    enum class WhenEmpty {
        Decode, // handed to the decoder like any other content
        HoldsDefaults, // read as the defaults, without a word
        Damaged, // the file counts as damaged
    };
    /// A file of fixed-size records that is shorter than recordSize.
    enum class WhenShort {
        ZeroFilled, // the missing bytes read as zero
        Damaged, // the file counts as damaged
    };
    /// A file that exists but cannot be read or decoded.
    enum class WhenDamaged {
        SetAside, // moved to ".corrupt" (".corrupt2" and on when taken) and reported
        StartOver, // read as the defaults, without a word; the next save replaces it
    };
    /// A damaged file that could not be set aside. It is never replaced by the defaults.
    enum class WhenNotMovable {
        ReplacedByTheNextSave, // a save of the store's own changes replaces it
        NeverReplaced, // every save is refused (and reported as failed)
    };
    /// Whether a save may bring the file into being.
    enum class Saving {
        CreatesTheFile,
        OnlyReplacesAnExistingFile, // with no file a save writes nothing and says nothing
    };
    /// How failed saves are reported.
    enum class SaveFailures {
        ToldOnceUntilASaveSucceeds,
        ToldEveryTime,
        NotTold,
    };
    /// What the first arguments of the store's messages name; a damaged file's message then
    /// has the name it was kept under.
    enum class Naming {
        ByPath, // the file's full path
        ByOwner, // the owner given to the store's helper (a user's name)
        Unnamed, // nothing
    };

    WhenAbsent whenAbsent = WhenAbsent::KeepAbsent;
    WhenEmpty whenEmpty = WhenEmpty::Decode;
    /// The largest file read, in bytes: a fixed record's exact size, kPropertyListMaxBytes for a
    /// property list. A larger one is damaged, and none of it is read.
    std::uint64_t maxBytes = kPropertyListMaxBytes;
    /// 0 for a file that is not a fixed-size record image; bytes past it are left to the decoder.
    std::size_t recordSize = 0;
    WhenShort whenShort = WhenShort::Damaged;
    WhenDamaged whenDamaged = WhenDamaged::SetAside;
    WhenNotMovable whenNotMovable = WhenNotMovable::NeverReplaced;
    Saving saving = Saving::CreatesTheFile;
    SaveFailures saveFailures = SaveFailures::ToldOnceUntilASaveSucceeds;
    Naming naming = Naming::ByPath;

    // Keys of the "Error" table; nullptr where the store never says it.
    const char* damagedKeptKey = nullptr; // arguments: the name, then the kept file's name
    const char* damagedNotKeptKey = nullptr; // arguments: the name
    const char* saveFailedKey = nullptr; // arguments: the name
};
