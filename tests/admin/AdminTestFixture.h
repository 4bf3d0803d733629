#pragma once

// Shared set-up of the administration tests: a fresh data folder with its "Users" folder, the
// administrator's folder and password, the administrator logged on, the source string tables,
// and a recorder for alerts that answers as each test scripts it.

#include "core/UsersTestFixture.h"
#include "core/messages/DisplayKeys.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/users/Classes.h"
#include "core/users/LumAdmin.h"
#include "platform/files/FileSystem.h"
#include "platform/text/StringTables.h"

#include <string>
#include <utility>
#include <vector>

namespace lumtest {

class AdminTest : public UsersTest {
protected:
    using Names = std::vector<std::string>;

    void SetUp() override
    {
        UsersTest::SetUp();
        makeUser("Admin");
        ASSERT_TRUE(LumAdmin::savePassword("root", "Admin"));
        LumAdmin::instance().setCurrentUserName("Admin");
        mAlerts.clear();
    }

    /// Users made on disk with an empty password file each.
    void makeUsers(const Names& names) const
    {
        for (const auto& name : names) {
            makeUser(name);
            platform::fs::writeFileAtomically(userFile(name, LumAdmin::kPasswordFile), std::string(1, '\0'));
        }
    }
    /// Writes the classes file: each class with its members.
    void writeClasses(const std::vector<std::pair<std::string, Names>>& classes) const
    {
        Classes file;
        while (file.count() > 0)
            file.deleteClassAtIndex(0);
        for (const auto& [name, members] : classes) {
            file.addClass(name);
            for (const auto& member : members)
                file.addUser(member, name);
        }
        ASSERT_TRUE(file.updateClasses());
    }
    /// The classes as the file holds them: each name with its members.
    static std::vector<std::pair<std::string, Names>> storedClasses()
    {
        const Classes file;
        std::vector<std::pair<std::string, Names>> out;
        for (int i = 0; i < file.count(); ++i) {
            Names members;
            for (int m = 0; m < file.userCountAtClassIndex(i); ++m)
                members.push_back(file.getUserAtIndex(m, i));
            out.emplace_back(file.getClassNameAtIndex(i), members);
        }
        return out;
    }
    static std::string readAll(const std::string& path) { return lumtest::readAll(path); }
    /// The folders of "Users", sorted.
    Names userFolders() const { return entriesOf(usersDir()); }

    /// The texts of the alerts shown so far.
    Names shownTexts() const
    {
        Names texts;
        for (const auto& alert : mAlerts.shown())
            texts.push_back(alert.text);
        return texts;
    }
    static std::string errorText(const char* key, std::initializer_list<std::string> values = {})
    {
        return formatWithStrings(LumAlert::errorText(key), values);
    }
    static std::string displayText(const char* key, std::initializer_list<std::string> values = {})
    {
        return formatWithStrings(platform::StringTables::instance().text(DisplayKeys::kTable, key), values);
    }
    /// Scripts the answers of the next questions, by button (0 the first).
    void answer(std::initializer_list<int> buttons)
    {
        for (int b : buttons)
            mAlerts.answerNext(b);
    }
};

} // namespace lumtest
