/*
 * Keeps asking for a name until one is free or the dialog is cancelled, then makes a single
 * attempt to create the set.
 */
#include "training/presenters/CreateSetLoop.h"
#include "core/messages/ErrorKeys.h"

#include "core/lists/LumStringList.h"

#include <algorithm>

std::optional<std::string> CreateSetLoop::run(const TextStore& store, const AskName& askName, const ShowMessage& show)
{
    // Read once before the loop, since a createSet call is followed by a return whether it
    // succeeds or not.
    const std::vector<std::string> sets = store.setNames();
    for (;;) {
        const std::optional<std::string> name = askName();
        if (!name)
            return std::nullopt;
        if (std::any_of(sets.begin(), sets.end(),
                [&](const std::string& set) { return LumStringList::equalIgnoringCase(set, *name); })) {
            show(store.duplicateSetKey());
            continue;
        }
        if (!store.createSet(*name)) {
            show(ErrorKeys::kCreateNewSetErr);
            return std::nullopt;
        }
        return name;
    }
}
