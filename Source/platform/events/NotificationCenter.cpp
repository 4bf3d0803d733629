/*
 * Keeps a list of handlers per name and calls them in turn when that name is posted. Removing an
 * observer marks its entry, and compact() erases marked entries once no post is running, so a
 * handler may change the lists it is called from. post() counts its nesting in mPostDepth, and the
 * ids handed out by addObserver() tell it which observers came too late for the notification in
 * hand.
 */
#include "platform/events/NotificationCenter.h"

#include <algorithm>
#include <iterator>

namespace platform {

NotificationObject NotificationObject::integer(std::int64_t value)
{
    NotificationObject o;
    o.mKind = Kind::Integer;
    o.mInteger = value;
    return o;
}

NotificationObject NotificationObject::flag(bool value)
{
    NotificationObject o;
    o.mKind = Kind::Flag;
    // Kept as 1 or 0 in the integer field, so that intValue() and boolValue() read numbers and
    // flags the same way.
    o.mInteger = value ? 1 : 0;
    return o;
}

NotificationObject NotificationObject::pointer(const void* value)
{
    NotificationObject o;
    o.mKind = Kind::Pointer;
    o.mPointer = value;
    return o;
}

NotificationObject NotificationObject::text(std::string value)
{
    NotificationObject o;
    o.mKind = Kind::Text;
    o.mText = std::move(value);
    return o;
}

const std::string& NotificationObject::textValue() const
{
    // The result is a reference, so the other kinds need an empty string that outlives the call.
    static const std::string kNoText;
    return mKind == Kind::Text ? mText : kNoText;
}

std::int64_t NotificationObject::intValue() const
{
    return (mKind == Kind::Integer || mKind == Kind::Flag) ? mInteger : 0;
}

bool NotificationObject::boolValue() const
{
    return intValue() != 0;
}

NotificationCenter& NotificationCenter::instance()
{
    static NotificationCenter center;
    return center;
}

void NotificationCenter::addObserver(const void* owner, std::string name, Handler handler)
{
    auto list = mObservers.find(name);
    if (list == mObservers.end())
        list = mObservers.emplace(std::move(name), std::vector<Observer> {}).first;
    list->second.push_back(Observer {mNextId++, owner, std::make_unique<const Handler>(std::move(handler))});
}

void NotificationCenter::removeObserver(const void* owner)
{
    for (auto& [name, list] : mObservers)
        for (auto& o : list)
            if (o.owner == owner) {
                // Marked, not erased: a post may be walking this list, and the handler running now
                // may be the one removed.
                o.removed = true;
                mRemovalsPending = true;
            }
    compact();
}

void NotificationCenter::removeObserver(const void* owner, std::string_view name)
{
    const auto list = mObservers.find(name);
    if (list == mObservers.end())
        return;
    for (auto& o : list->second)
        if (o.owner == owner) {
            o.removed = true;
            mRemovalsPending = true;
        }
    compact();
}

void NotificationCenter::post(std::string_view name, NotificationObject object)
{
    const auto found = mObservers.find(name);
    if (found == mObservers.end())
        return;
    std::vector<Observer>& list = found->second;
    // Owns a copy of the name, so a handler may destroy the string the caller's view points to.
    const Notification note {std::string(name), std::move(object)};
    // Observers added during delivery wait for the next post; removed ones are skipped at once.
    // Nothing is erased while a post runs, so an index stays on its observer while the list
    // grows under a handler.
    const std::uint64_t firstLater = mNextId;
    // A handler may post again; compact() erases nothing until the count is back at 0.
    ++mPostDepth;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Observer& o = list[i];
        // With mNextId at 4 on entry, an observer added by a handler gets id 4 and is skipped
        // here, while a post nested after it starts from 5 and reaches it.
        if (o.removed || o.id >= firstLater)
            continue;
        // Taken from the heap before the call: an observer added by the handler can move the
        // list's elements and leave `o` dangling.
        const Handler& handler = *o.handler;
        handler(note);
    }
    --mPostDepth;
    compact();
}

std::size_t NotificationCenter::observerCount(std::string_view name) const
{
    const auto list = mObservers.find(name);
    if (list == mObservers.end())
        return 0;
    return static_cast<std::size_t>(
        std::count_if(list->second.begin(), list->second.end(), [](const Observer& o) { return !o.removed; }));
}

void NotificationCenter::compact()
{
    if (mPostDepth > 0 || !mRemovalsPending)
        return;
    mRemovalsPending = false;
    for (auto entry = mObservers.begin(); entry != mObservers.end();) {
        std::erase_if(entry->second, [](const Observer& o) { return o.removed; });
        // A name whose last observer went loses its entry too; erase() hands back the next valid
        // iterator.
        entry = entry->second.empty() ? mObservers.erase(entry) : std::next(entry);
    }
}

} // namespace platform
