#include "platform/events/NotificationCenter.h"

#include <algorithm>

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
    mObservers.push_back(
        Observer {mNextId++, owner, std::move(name), std::make_shared<const Handler>(std::move(handler))});
}

void NotificationCenter::removeObserver(const void* owner)
{
    for (auto& o : mObservers)
        if (o.owner == owner)
            o.removed = true;
    compact();
}

void NotificationCenter::removeObserver(const void* owner, std::string_view name)
{
    for (auto& o : mObservers)
        if (o.owner == owner && o.name == name)
            o.removed = true;
    compact();
}

void NotificationCenter::post(std::string_view name, NotificationObject object)
{
    const Notification note {std::string(name), object};
    // Observers added during delivery wait for the next post; removed ones are skipped at once.
    // Nothing is erased while a post runs, so an index stays on its observer while the vector
    // grows under a handler.
    const std::uint64_t firstLater = mNextId;
    ++mPostDepth;
    for (std::size_t i = 0; i < mObservers.size(); ++i) {
        const Observer& o = mObservers[i];
        if (o.removed || o.id >= firstLater || o.name != name)
            continue;
        const std::shared_ptr<const Handler> handler = o.handler;
        (*handler)(note);
    }
    --mPostDepth;
    compact();
}

std::size_t NotificationCenter::observerCount(std::string_view name) const
{
    return static_cast<std::size_t>(std::count_if(
        mObservers.begin(), mObservers.end(), [name](const Observer& o) { return !o.removed && o.name == name; }));
}

void NotificationCenter::compact()
{
    if (mPostDepth > 0)
        return;
    std::erase_if(mObservers, [](const Observer& o) { return o.removed; });
}

} // namespace platform
