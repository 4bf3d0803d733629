#pragma once

/// What a load of a stored file found.
enum class StoredFileFound {
    Contents, // the file was read (an empty one that holds the defaults included)
    NoFile, // there was none: the defaults
    DamagedSetAside, // it was damaged and has been kept aside: the defaults
    DamagedInPlace, // it was damaged and could not be moved: the defaults, in memory only
    DamagedIgnored, // it was damaged and the store starts over: the defaults
};

/// How a save ended.
enum class [[nodiscard]] StoredFileSave {
    Saved,
    Failed, // the file could not be written
    HeldBack, // refused: a damaged file that could not be set aside is in its place
    NoFile, // the store saves only into an existing file, and there was none
};

/// The value a load produced and how it came about.
template<typename Value> struct [[nodiscard]] StoredFileLoad {
    Value value;
    StoredFileFound found = StoredFileFound::NoFile;
    bool defaultsWritten = false; // the defaults reached the file at this load

    bool readFromFile() const { return found == StoredFileFound::Contents; }
};
