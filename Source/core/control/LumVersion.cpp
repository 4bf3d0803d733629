/*
 * Answers which edition the program runs as and turns that number into product strings. The forms
 * without an argument pass lumVersion() on to the forms with one, so an edition set for testing
 * changes the strings too.
 */
#include "core/control/LumVersion.h"

#ifndef LUM_EDITION
#define LUM_EDITION 3
#endif
static_assert(LUM_EDITION >= 1 && LUM_EDITION <= 4, "LUM_EDITION must be 1 to 4");

namespace {

int gTestEdition = 0;

} // namespace

int LumVersion::lumVersion()
{
    return gTestEdition != 0 ? gTestEdition : LUM_EDITION;
}

void LumVersion::setEditionForTesting(int edition)
{
    // A number outside 1 to 4 is stored as 0 and so ends the override: after 2 and then 7,
    // lumVersion answers LUM_EDITION again.
    gTestEdition = edition >= 1 && edition <= 4 ? edition : 0;
}

std::string LumVersion::lumVersionString()
{
    return lumVersionString(lumVersion());
}

std::string LumVersion::lumEditionString()
{
    return lumEditionString(lumVersion());
}

std::string LumVersion::lumVersionString(int edition)
{
    switch (edition) {
    case 1:
        return "Lumivarro Vesk";
    case 2:
        return "Lumivarro Vesk Tolvane";
    case 4:
        return "Lumivarro Quarn Corvale";
    default:
        return "Lumivarro Quarn";
    }
}

std::string LumVersion::lumEditionString(int edition)
{
    switch (edition) {
    case 1:
    case 2:
        return "Not Used";
    case 4:
        return "Quarn Corvale Edition";
    default:
        return "Quarn Edition";
    }
}

std::string LumVersion::logo()
{
    return "qzkmx_logo.png";
}
