/*
 * Sets up what the drill dialogs' tests start from: sample texts, a signed-in user and a named
 * options entry. layOutDrillDataFolder ties the steps together: test seams and folders first, then
 * the sign-in that fixes the current options, and last the storing of those options in a set.
 */
#include "ComprehensionTestSupport.h"

#include "core/optionsets/CustomOptionsFiles.h"
#include "core/optionsets/CustomOptionsSets.h"
#include "core/settings/CurrentOptions.h"
#include "core/settings/CurrentPrefs.h"
#include "core/users/LumAdmin.h"
#include "platform/files/FileSystem.h"
#include "support/TempDir.h"

namespace lumtest {

std::string wordsOf(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "word ";
    return text;
}

std::string fiveQuestionQuiz()
{
    std::string quiz;
    for (int q = 1; q <= 5; ++q)
        quiz += std::to_string(q) + ". Question number " + std::to_string(q)
            + "?\r A. First\r*B. Second\r C. Third\r D. Fourth\r";
    return quiz;
}

bool addCurrentOptionsToSet(const std::string& optionName, const std::string& setName)
{
    CustomOptionsFiles& files = CustomOptionsFiles::instance();
    // The set is created when the list has no such name; a second call for the same set goes
    // straight on to adding the option.
    if (CustomOptionsSets(files.setsFolder()).indexOfEqualString(setName) < 0 && !files.createOptionsSet(setName))
        return false;
    return files.addOption(optionName, setName);
}

bool signInAnnShowingOneWord()
{
    LumAdmin::instance().setCurrentUserName("Ann");
    if (!CurrentPrefs::instance().loadPrefsFileForUser("Ann"))
        return false;
    CurrentOptions::instance().loadOptionsFile();
    OptRec rec;
    CurrentOptions::instance().getOptions(rec);
    rec.windowWidth = 700;
    rec.windowHeight = 480;
    rec.displayMode = DisplayModeRec {0, 0, 1, 0};
    CurrentOptions::instance().setOptions(rec);
    return true;
}

bool layOutDrillDataFolder(TempDataFolder& data, const std::string& optionSet)
{
    data.seams().useSourceStringTables();
    data.seams().clock().setAbsoluteTime(700000000.0);
    for (const char* folder : {"Users/Ann", "CustomOptions3", "Drills3", "Tests", "DrillText"})
        platform::fs::createFolders(data.dataFolder() + folder);
    // The order matters: signing in sets the very options that are then stored, and a failed
    // sign-in leaves the set untouched.
    return signInAnnShowingOneWord() && addCurrentOptionsToSet("One Word", optionSet);
}

} // namespace lumtest
