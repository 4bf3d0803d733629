/*
 * Builds picture names by pattern for the staircase and from the macro list for the rest.
 */
#include "reading/bars/BarImages.h"

#include <cstdio>
#include <iterator>

std::string BarImages::staircaseBar(int n, bool lit)
{
    char name[16];
    // Bar 1 takes the lit letter whatever the flag says: 7 unlit gives "bar07b.png", 1 unlit still
    // "bar01c.png".
    std::snprintf(name, sizeof name, "bar%02d%c.png", n, (lit || n == 1) ? 'c' : 'b');
    return name;
}

std::vector<std::string> BarImages::allNames()
{
    static constexpr const char* kNamed[] = {
#define LUM_BAR_IMAGE_ENTRY(name, file) file,
        LUM_BAR_IMAGES(LUM_BAR_IMAGE_ENTRY)
#undef LUM_BAR_IMAGE_ENTRY
    };
    std::vector<std::string> names(std::begin(kNamed), std::end(kNamed));
    for (int n = 1; n <= kStaircaseBars; ++n) {
        names.push_back(staircaseBar(n, true));
        if (n > 1)
            names.push_back(staircaseBar(n, false));
    }
    return names;
}
