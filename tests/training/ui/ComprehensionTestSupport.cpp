#include "ComprehensionTestSupport.h"

#include "core/optionsets/CustomOptionsFiles.h"
#include "core/optionsets/CustomOptionsSets.h"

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
    if (CustomOptionsSets(files.setsFolder()).indexOfEqualString(setName) < 0 && !files.createOptionsSet(setName))
        return false;
    return files.addOption(optionName, setName);
}

} // namespace lumtest
