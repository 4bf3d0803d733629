// Stands in for a source of the training library that handles stored names. As it is, it uses
// the records' Mac Roman fields the way the program must: typed as Mac Roman from the record to
// the one conversion into UTF-8. Compiled with LUM_TEXT_PROBE set to the number of a case
// below, it adds that one mix-up of the two kinds of text, and then it must not compile, with
// the error on the case's own line.
#include "core/optionsets/CustomOptionsFiles.h"
#include "core/packages/PackageWriter.h"
#include "core/records/OptionFileRec.h"
#include "core/records/ScoreRec.h"
#include "core/users/LumAdmin.h"
#include "platform/text/MacRoman.h"
#include "platform/text/MacRomanText.h"
#include "training/drills/DrillRec.h"
#include "training/drills/DrillSessionRec.h"
#include "training/quiz/QuizTool.h"

#include "TextProbeTargets.h"

bool probeTextKinds(const DrillSessionRec& session, const DrillRec& drill, const ScoreRec& score, OptionFileRec& option,
    const LumAdmin& admin, const QuizTool& quiz, PackageEntry& entry)
{
    // The right way: a field answers Mac Roman, which turns into UTF-8 only when asked.
    bool found
        = CustomOptionsFiles::instance().getOptions(option, sessionName(session.optSet), sessionName(session.optName));
    takesUtf8(platform::macRomanToUtf8(drill.name.text()));
    takesUtf8(ScoreRec::fieldText(score.setName));
    option.name.setText(platform::MacRomanText("Fast"));
    found = found && option.options.font.fontName.text() == platform::MacRomanText("ArialMT");
    takesUtf8(platform::macRomanToUtf8(admin.getCstrUserName()));
    takesUtf8(platform::macRomanToUtf8(quiz.getSentence(0)));
    entry.name = platform::MacRomanText("Caf\x8E.txt");

#if LUM_TEXT_PROBE == 1
    found = CustomOptionsFiles::instance().getOptions(option, session.optSet, session.optName); // probe 1
#elif LUM_TEXT_PROBE == 2
    takesUtf8(session.textName); // probe 2
#elif LUM_TEXT_PROBE == 3
    takesUtf8(drill.name.text()); // probe 3
#elif LUM_TEXT_PROBE == 4
    const std::string name = score.setName; // probe 4
#elif LUM_TEXT_PROBE == 5
    takesUtf8(std::string(score.name)); // probe 5
#elif LUM_TEXT_PROBE == 6
    takesBytes(option.name); // probe 6
#elif LUM_TEXT_PROBE == 7
    option.name.setText("Fast"); // probe 7
#elif LUM_TEXT_PROBE == 8
    option.name.setText(std::string("Fast")); // probe 8
#elif LUM_TEXT_PROBE == 9
    takesUtf8(admin.getCstrUserName()); // probe 9
#elif LUM_TEXT_PROBE == 10
    takesUtf8(quiz.getSentence(0)); // probe 10
#elif LUM_TEXT_PROBE == 11
    entry.name = std::string("Caf\x8E.txt"); // probe 11
#elif LUM_TEXT_PROBE == 12
    takesUtf8(entry.name); // probe 12
#endif
    return found;
}
