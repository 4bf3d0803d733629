#pragma once

/// What a save or an import cut short by a crash or a kill leaves behind: a temporary file
/// beside the file it was replacing (which may hold a whole record or a password hash), and
/// an import's temporary folder beside the sets. Removed at each start, in every folder the
/// program saves into, and nowhere else; nothing but the program's own temporaries goes, and
/// none that another copy of the program running on the same data folder is still writing.
class LeftoverFiles final {
public:
    LeftoverFiles() = delete;

    /// Removes the program's own stale temporaries from the data folder and every folder the
    /// program writes inside it (see the table in LeftoverFiles.cpp); answers how many went.
    static int removeStaleTemporaryFiles();
};
