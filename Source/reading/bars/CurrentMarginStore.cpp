/*
 * Reads and changes a single field, the font margin, by way of the whole options record: a hold
 * copies the record, sets the margin and hands it back.
 */
#include "reading/bars/CurrentMarginStore.h"

#include "core/records/OptRec.h"
#include "core/settings/CurrentOptions.h"

std::int32_t CurrentMarginStore::margin()
{
    OptRec rec;
    CurrentOptions::instance().getOptions(rec);
    return rec.font.margin;
}

void CurrentMarginStore::holdMargin(std::int32_t margin)
{
    CurrentOptions& options = CurrentOptions::instance();
    OptRec rec;
    options.getOptions(rec);
    rec.font.margin = margin;
    options.holdOptions(rec);
}

void CurrentMarginStore::saveMargin()
{
    CurrentOptions::instance().saveOptionsFile();
}
