#pragma once

/// What a save cut short by a crash or a kill leaves behind: its temporary file beside the
/// file it was replacing, which may hold a whole record or a password hash. Removed at each
/// start, in the folders the program saves into, and nowhere else.
class LeftoverFiles final {
public:
    LeftoverFiles() = delete;

    /// Removes the program's own stale temporary files from the data folder, every user's
    /// folder, the e-book folder, every test set's folder and every game's text folder;
    /// answers how many went.
    static int removeStaleTemporaryFiles();
};
