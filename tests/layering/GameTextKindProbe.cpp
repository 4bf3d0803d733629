// Stands in for a source of the course library that reads game texts and course files. As it
// is, it uses their Mac Roman the way the program must: typed as Mac Roman up to the one
// conversion into UTF-8. Compiled with LUM_TEXT_PROBE set to the number of a case below, it
// adds that one mix-up of the two kinds of text, and then it must not compile, with the error
// on the case's own line.
#include "course/files/Activity.h"
#include "games/flash/FlashGame.h"
#include "games/machine/GameWordRec.h"
#include "games/scan/SearchScanGame.h"
#include "platform/text/MacRoman.h"
#include "platform/text/MacRomanText.h"

#include "TextProbeTargets.h"

bool probeGameAndCourseTexts(
    GameWordRec& item, const Activity& activity, const FlashGame& flash, const SearchScanGame& scan)
{
    // The right way: the text answers Mac Roman, which turns into UTF-8 only when asked.
    item.setWord(platform::MacRomanText("cat"));
    takesUtf8(platform::macRomanToUtf8(item.textField(1)));
    takesUtf8(platform::macRomanToUtf8(flash.expectedAnswer()));
    takesUtf8(SearchScanGame::promptFor(scan.searchWord()));
    const bool found = item.wordText() == activity.game1.textFile.text();

#if LUM_TEXT_PROBE == 1
    takesUtf8(item.wordText()); // probe 1
#elif LUM_TEXT_PROBE == 2
    const std::string set = item.textField(1); // probe 2
#elif LUM_TEXT_PROBE == 3
    item.setTextField(1, std::string("cat")); // probe 3
#elif LUM_TEXT_PROBE == 4
    takesUtf8(activity.game1.textFile); // probe 4
#elif LUM_TEXT_PROBE == 5
    takesBytes(activity.normalDrill.drillName); // probe 5
#elif LUM_TEXT_PROBE == 6
    takesUtf8(flash.flashText()); // probe 6
#elif LUM_TEXT_PROBE == 7
    takesUtf8(scan.searchWord()); // probe 7
#elif LUM_TEXT_PROBE == 8
    takesUtf8(activity.title()); // probe 8
#endif
    return found;
}
