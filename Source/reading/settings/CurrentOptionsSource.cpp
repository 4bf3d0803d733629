#include "reading/settings/CurrentOptionsSource.h"

#include "core/settings/CurrentOptions.h"

void CurrentOptionsSource::getOptions(OptRec& rec)
{
    CurrentOptions::instance().getOptions(rec);
}

const OptRec& CurrentOptionsSource::readOptions(OptRec&)
{
    return CurrentOptions::instance().options();
}
