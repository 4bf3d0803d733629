// A course file, whatever it holds, reads to at most a hundred activities of known types,
// each text within its field and terminated.
#include "course/files/CourseDef.h"
#include "course/files/CourseFileParser.h"

#include "support/FuzzCheck.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto def = std::make_unique<CourseDef>();
    CourseFileParser::parse(lumfuzz::bytesOf(data, size), *def);
    lumfuzz::check(def->numActivities >= 0 && def->numActivities <= kMaxActivities, "a course has its activities");
    for (int i = 0; i < def->numActivities; ++i) {
        const Activity& activity = def->activities[i];
        lumfuzz::check(activity.type >= 0 && activity.type < kActivityTypeCount, "an activity has a known type");
        lumfuzz::check(activity.title().size() < kActivityTitleSize, "a title keeps to its field");
        lumfuzz::check(activity.description().size() < kActivityDescriptionSize, "a description keeps to its field");
        if (const GameActivity* game = activity.gameActivity())
            lumfuzz::check(game->textFile.size() < kActivityNameSize, "a game text keeps to its field");
    }
    return 0;
}
