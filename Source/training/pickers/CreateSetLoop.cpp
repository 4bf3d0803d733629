/*
 * Repeats the name dialog until it is cancelled or gives a name not yet in the list, then tries
 * once to create the set. The store overload just supplies its names, key and creation to the
 * general one.
 */
#include "training/pickers/CreateSetLoop.h"
#include "core/messages/ErrorKeys.h"

#include "core/lists/LumStringList.h"

#include <algorithm>

std::optional<std::string> CreateSetLoop::run(const TextStore& store, const AskName& askName, const ShowMessage& show)
{
    return run(
        store.setNames(), store.duplicateSetKey(), [&store](const std::string& name) { return store.createSet(name); },
        askName, show);
}

std::optional<std::string> CreateSetLoop::run(const std::vector<std::string>& sets, const char* duplicateKey,
    const CreateSet& create, const AskName& askName, const ShowMessage& show)
{
    for (;;) {
        const std::optional<std::string> name = askName();
        if (!name)
            return std::nullopt;
        // The list was read before the loop and is not refreshed; with "News" in it, typing "news"
        // shows the duplicate message and asks again.
        if (std::any_of(sets.begin(), sets.end(),
                [&](const std::string& set) { return LumStringList::equalIgnoringCase(set, *name); })) {
            show(duplicateKey);
            continue;
        }
        // A failed creation ends the loop instead of asking for another name.
        if (!create(*name)) {
            show(ErrorKeys::kCreateNewSetErr);
            return std::nullopt;
        }
        return name;
    }
}
