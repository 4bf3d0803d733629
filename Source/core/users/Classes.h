#pragma once

#include "core/settings/StoredFile.h"

#include <string>
#include <vector>

class StoreReporter;

/// The classes of users: named groups, each with its members in the order they were added,
/// kept in the property list "classes" of the data folder (root dictionary, "Classes": an
/// array of dictionaries with "Class", the name, and "Users", the members). A user is in at
/// most one class; class and member names compare ignoring case.
///
/// Each object lives for one command or dialog: it starts from the file, cleaned of members
/// whose user folders are gone, and keeps its changes in memory until updateClasses. A file
/// that cannot be read is moved aside ("classes.corrupt") and the user told; one that cannot be
/// moved is never written over: every save is refused until it is repaired or removed.
class Classes final {
public:
    struct ClassEntry {
        std::string name;
        std::vector<std::string> users;
    };

    /// The classes of the program's data folder, reported through alerts.
    Classes();
    /// The classes of the file "classes" in dataFolder (ending in "/"), telling the user of
    /// trouble with it through reporter. Cleans the file (cleanDB), then reads it (readClassDB).
    Classes(const std::string& dataFolder, StoreReporter& reporter);

    int count() const;
    /// The class's name; empty for an index outside the list.
    std::string getClassNameAtIndex(int index) const;
    /// Number of members; 0 for an index outside the list.
    int userCountAtClassIndex(int index) const;
    /// The member's name; empty for an index outside the list or the class.
    std::string getUserAtIndex(int userIndex, int classIndex) const;
    bool isDuplicateClass(const std::string& name) const;

    /// Appends an empty class (callers check isDuplicateClass first); false, and nothing
    /// added, for a name that holds a control byte.
    bool addClass(const std::string& name);
    /// Removes the class; its members stay users. False for an index outside the list.
    bool deleteClassAtIndex(int index);
    /// Adds the user to the first class of that name; false when there is none.
    bool addUser(const std::string& userName, const std::string& className);
    /// Moves the user to the class from the one that holds it; false for an index outside
    /// the list or when the user is already a member of this class.
    bool addUserToClassAtIndex(const std::string& userName, int classIndex);
    /// Takes the user out of the first class that holds it; false when none does.
    bool removeUser(const std::string& userName);
    /// Empties the first class of that name, which then carries the name as given; false
    /// when there is none.
    bool removeAllUsersFromClass(const std::string& className);

    /// Deletes the user's folder and takes the user out of its class. "Admin" keeps its
    /// folder, in whatever case its name is given. Like every change of the list, the class
    /// change is written by updateClasses.
    void removeUserFromDisk(const std::string& userName);
    /// Deletes the folder of every member of every class of that name, except "Admin", then
    /// empties the first such class.
    void removeUsersInClassFromDisk(const std::string& className);
    /// Deletes every user's folder except that of "Admin", and empties every class.
    bool removeAllUsersFromDisk();

    /// Writes the list to the file; false (and the user told) when that failed.
    bool updateClasses();
    /// Replaces the list by the file's; a missing file gives no classes, a damaged one is
    /// moved aside and reported.
    bool readClassDB();
    bool writeClassDB();
    /// Drops every member whose user folder does not exist, and writes the file, even when
    /// nothing was dropped.
    void cleanDB();

    const std::vector<ClassEntry>& classList() const { return m_pClassList; }
    /// The file "classes" of the data folder.
    const std::string& classesFilePath() const { return mPath; }

private:
    int indexOfClass(const std::string& name) const;

    std::string mPath;
    StoredFile<std::vector<ClassEntry>> mFile;
    std::vector<ClassEntry> m_pClassList;
};
