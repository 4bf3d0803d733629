// The help texts of the Admin tab: every row of every edition's task list has its text in the
// "Wizard" table, and the table holds no text that no row names.

#include "admin/tasks/AdminTaskTables.h"

#include "core/messages/WizardKeys.h"
#include "platform/text/StringTables.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace {

TEST(AdminHelpTexts, EveryRowsHelpKeyHasATextAndEveryTextAKey)
{
    std::ifstream in(std::string(LUM_SOURCE_RESOURCES_DIR) + "/strings/" + WizardKeys::kTable + ".strings");
    std::ostringstream source;
    source << in.rdbuf();
    std::map<std::string, std::string, std::less<>> table;
    ASSERT_TRUE(platform::StringTables::parse(source.str(), table));

    std::set<std::string> keys;
    for (int edition = 1; edition <= 4; ++edition) {
        const AdminTaskList& list = AdminTaskTables::listForEdition(edition);
        for (int i = 0; i < list.count; ++i)
            keys.insert(list.entries[static_cast<std::size_t>(i)].helpKey);
    }
    EXPECT_EQ(keys.size(), 78u);
    for (const std::string& key : keys) {
        const auto it = table.find(key);
        ASSERT_NE(it, table.end()) << key;
        EXPECT_FALSE(it->second.empty()) << key;
        EXPECT_EQ(it->second.find("%@"), std::string::npos) << key;
    }
    // The table holds the home window's other texts too; only the "msg" family is the rows'.
    for (const auto& [key, text] : table)
        if (key.rfind("msg", 0) == 0) {
            EXPECT_EQ(keys.count(key), 1u) << "no row names " << key;
        }
}

} // namespace
