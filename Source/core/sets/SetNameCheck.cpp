/*
 * Turns a typed name into the error key of its first fault, with the keys that differ between
 * dialogs supplied by the caller.
 */
#include "core/sets/SetNameCheck.h"
#include "core/messages/ErrorKeys.h"

#include "core/files/ObjUtils.h"
#include "core/lists/LumStringList.h"
#include "core/users/NameCheck.h"

std::string SetNameCheck::refusalOf(const std::string& name, const Keys& keys, const std::vector<std::string>* existing)
{
    if (name.empty())
        return ErrorKeys::kBlankName;
    // Tested before the list is scanned, so "#Basics" gets the read-only message even when the
    // list holds it.
    if (ObjUtils::readOnlyName(name))
        return keys.readOnlyName;
    if (ObjUtils::startsWithBlank(name))
        return keys.leadingBlank;
    if (existing)
        for (const std::string& other : *existing)
            if (LumStringList::equalIgnoringCase(name, other))
                return ErrorKeys::kDuplicateSetName;
    if (const NameProblem problem = checkPathName(name, kMaxSetNameBytes); problem != NameProblem::None)
        return refusalKeyOf(problem, ErrorKeys::kSetNameNotAllowed);
    return {};
}
