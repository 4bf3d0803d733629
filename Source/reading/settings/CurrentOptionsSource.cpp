/*
 * Answers each options request from the one shared record, so nothing is cached here.
 */
#include "reading/settings/CurrentOptionsSource.h"

#include "core/settings/CurrentOptions.h"

void CurrentOptionsSource::getOptions(OptRec& rec)
{
    CurrentOptions::instance().getOptions(rec);
}

std::optional<std::uint64_t> CurrentOptionsSource::changeCount()
{
    return CurrentOptions::instance().changeCount();
}

const OptRec& CurrentOptionsSource::readOptions(OptRec&)
{
    // Answered in place, so the scratch record stays untouched.
    return CurrentOptions::instance().options();
}
