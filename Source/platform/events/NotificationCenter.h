#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

/// The object a notification carries: nothing, a number, a flag, a pointer (the sender) or a
/// text (UTF-8).
class NotificationObject final {
public:
    enum class Kind { None, Integer, Flag, Pointer, Text };

    NotificationObject() = default;
    static NotificationObject integer(std::int64_t value);
    static NotificationObject flag(bool value);
    static NotificationObject pointer(const void* value);
    static NotificationObject text(std::string value);

    Kind kind() const { return mKind; }
    bool isNone() const { return mKind == Kind::None; }
    /// Numbers and flags read as numbers; a pointer or nothing reads as 0.
    std::int64_t intValue() const;
    /// Flags and numbers read as flags (non-zero is YES); nothing reads as NO.
    bool boolValue() const;
    const void* pointerValue() const { return mKind == Kind::Pointer ? mPointer : nullptr; }
    /// A text reads as itself; any other kind reads as an empty text.
    const std::string& textValue() const;

private:
    Kind mKind = Kind::None;
    std::int64_t mInteger = 0;
    const void* mPointer = nullptr;
    std::string mText;
};

struct Notification {
    std::string name;
    NotificationObject object;
};

/// Process-wide, synchronous notification centre: observers run inside post(), in the order
/// they registered. Observers may add or remove observers while a notification is delivered.
class NotificationCenter final {
public:
    using Handler = std::function<void(const Notification&)>;

    static NotificationCenter& instance();

    NotificationCenter() = default;
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    void addObserver(const void* owner, std::string name, Handler handler);
    /// Removes every registration of the owner.
    void removeObserver(const void* owner);
    /// Removes the owner's registrations for one name.
    void removeObserver(const void* owner, std::string_view name);
    void post(std::string_view name, NotificationObject object = {});
    std::size_t observerCount(std::string_view name) const;

private:
    struct Observer {
        std::uint64_t id;
        const void* owner;
        // On the heap, so that a running handler stays where it is while its list grows.
        std::unique_ptr<const Handler> handler;
        bool removed = false;
    };
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view> {}(name); }
    };
    // The observers of each name in the order they registered: a post looks only at its own.
    // A list stays where it is while names are added (the map keeps its elements in place).
    std::unordered_map<std::string, std::vector<Observer>, NameHash, std::equal_to<>> mObservers;
    std::uint64_t mNextId = 1;
    int mPostDepth = 0;
    bool mRemovalsPending = false;

    void compact();
};

} // namespace platform
