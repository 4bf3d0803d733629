/*
 * Checks how posted notifications reach the handlers registered under their name. Handlers run
 * inside post(), in the order they were registered, and most tests record each run in a list of
 * strings and compare that list afterwards. Registrations belong to an owner's address, by which
 * they are later removed. Several tests change registrations or post again from inside a running
 * handler, where the center must keep both its walk through the observers and the running handler
 * intact.
 */
#include "platform/events/NotificationCenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::Notification;
using platform::NotificationCenter;
using platform::NotificationObject;

namespace {

// Owners are only identities; distinct objects give distinct addresses.
struct Owner {
    int unused = 0;
};

} // namespace

TEST(NotificationCenter, DeliversSynchronouslyInRegistrationOrder)
{
    NotificationCenter center;
    Owner a, b, c;
    std::vector<std::string> calls;
    center.addObserver(&a, "Go", [&](const Notification&) { calls.push_back("a"); });
    center.addObserver(&b, "Stop", [&](const Notification&) { calls.push_back("b-stop"); });
    center.addObserver(&c, "Go", [&](const Notification&) { calls.push_back("c"); });
    // The place in the order comes from this registration, not from the owner's first one: b
    // registered for "Stop" before c came, yet its "Go" handler runs after c's.
    center.addObserver(&b, "Go", [&](const Notification& n) { calls.push_back("b-" + n.name); });

    center.post("Go");
    EXPECT_EQ(calls, (std::vector<std::string> {"a", "c", "b-Go"}));
    // A name without observers is no error; the post simply runs nothing.
    center.post("Nobody listens");
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_EQ(center.observerCount("Go"), 3u);
}

TEST(NotificationCenter, RemovesByOwnerAndByName)
{
    NotificationCenter center;
    Owner a, b;
    std::vector<std::string> calls;
    center.addObserver(&a, "One", [&](const Notification&) { calls.push_back("a1"); });
    center.addObserver(&a, "Two", [&](const Notification&) { calls.push_back("a2"); });
    center.addObserver(&a, "Two", [&](const Notification&) { calls.push_back("a2 again"); });
    center.addObserver(&b, "Two", [&](const Notification&) { calls.push_back("b2"); });

    // Removal by owner and name drops both of a's "Two" handlers but keeps its "One".
    center.removeObserver(&a, "Two");
    center.post("One");
    center.post("Two");
    EXPECT_EQ(calls, (std::vector<std::string> {"a1", "b2"}));

    calls.clear();
    // Without a name, what is left of the owner's registrations goes, whatever they listen to.
    center.removeObserver(&a);
    center.post("One");
    center.post("Two");
    EXPECT_EQ(calls, (std::vector<std::string> {"b2"}));
    EXPECT_EQ(center.observerCount("One"), 0u);
    EXPECT_EQ(center.observerCount("Two"), 1u);
}

TEST(NotificationCenter, ObserversMayChangeRegistrationsDuringDelivery)
{
    NotificationCenter center;
    Owner first, second, self, late;
    std::vector<std::string> calls;
    // The first post runs "first", which removes second and adds late. Second is then passed over
    // although it was registered when the post began, and late stays silent although it is
    // registered by the time the post ends.
    center.addObserver(&first, "N", [&](const Notification&) {
        calls.push_back("first");
        center.removeObserver(&second); // registered after us: must not run any more
        center.addObserver(&late, "N", [&](const Notification&) { calls.push_back("late"); });
    });
    center.addObserver(&second, "N", [&](const Notification&) { calls.push_back("second"); });
    center.addObserver(&self, "N", [&](const Notification&) {
        calls.push_back("self");
        center.removeObserver(&self); // its own handler is still running
    });

    center.post("N");
    EXPECT_EQ(calls, (std::vector<std::string> {"first", "self"}))
        << "a removed observer is skipped at once; an added one waits for the next post";

    calls.clear();
    // Left in place, first would add another late observer on the next post and the list would no
    // longer be just "late".
    center.removeObserver(&first);
    center.post("N");
    EXPECT_EQ(calls, (std::vector<std::string> {"late"}));
}

TEST(NotificationCenter, AHandlerThatRegistersManyObserversKeepsRunningAndTheRestFollow)
{
    // Enough registrations during delivery to move the observers elsewhere in memory, while
    // the handler that makes them still runs with what it captured.
    NotificationCenter center;
    Owner adder, after;
    std::vector<Owner> added(200);
    std::vector<std::string> calls;
    const std::string tag = "adder with a name longer than any short-string buffer";
    // The tag is captured by value, so its text belongs to the handler's own closure. Reading it
    // after 200 registrations shows that the closure outlived any move of the observer list.
    center.addObserver(&adder, "N", [&, tag](const Notification&) {
        for (Owner& o : added)
            center.addObserver(&o, "N", [&](const Notification&) { calls.push_back("added"); });
        calls.push_back(tag);
    });
    center.addObserver(&after, "N", [&](const Notification&) { calls.push_back("after"); });

    center.post("N");
    EXPECT_EQ(calls, (std::vector<std::string> {tag, "after"}));
    calls.clear();
    // With the adder still registered, the next post would register 200 more. Without it, "after"
    // and the 200 added ones remain, 201 in all, and "after" leads because it was registered
    // before them.
    center.removeObserver(&adder);
    center.post("N");
    EXPECT_EQ(calls.size(), 201u);
    EXPECT_EQ(calls.front(), "after");
    EXPECT_EQ(center.observerCount("N"), 201u);
}

TEST(NotificationCenter, NestedPostsAreDeliveredInside)
{
    NotificationCenter center;
    Owner a, b;
    std::vector<std::string> calls;
    center.addObserver(&a, "Outer", [&](const Notification&) {
        calls.push_back("outer begins");
        // The inner post returns only when its handlers have run, so "inner 3" falls between the
        // two outer lines.
        center.post("Inner", NotificationObject::integer(3));
        calls.push_back("outer ends");
    });
    center.addObserver(&b, "Inner", [&](const Notification& n) {
        calls.push_back("inner " + std::to_string(n.object.intValue()));
        // The owner leaves during its first delivery, so the second "Outer" post finds nobody
        // listening for "Inner".
        center.removeObserver(&b);
    });
    center.post("Outer");
    center.post("Outer");
    EXPECT_EQ(
        calls, (std::vector<std::string> {"outer begins", "inner 3", "outer ends", "outer begins", "outer ends"}));
}

TEST(NotificationCenter, CarriesEachKindOfObject)
{
    const int sender = 0;
    // Each row gives the answers of every getter, not just the one that fits the kind. A getter
    // that does not fit answers 0, false, null or an empty text, while integers and flags read as
    // each other: -42 is true, and a true flag is 1. A pointer reads as false even when it is not
    // null.
    const struct {
        NotificationObject object;
        NotificationObject::Kind kind;
        std::int64_t asInt;
        bool asBool;
        const void* asPointer;
        std::string asText;
    } cases[] = {
        {NotificationObject(), NotificationObject::Kind::None, 0, false, nullptr, ""},
        {NotificationObject::integer(-42), NotificationObject::Kind::Integer, -42, true, nullptr, ""},
        {NotificationObject::integer(0), NotificationObject::Kind::Integer, 0, false, nullptr, ""},
        {NotificationObject::flag(true), NotificationObject::Kind::Flag, 1, true, nullptr, ""},
        {NotificationObject::flag(false), NotificationObject::Kind::Flag, 0, false, nullptr, ""},
        {NotificationObject::pointer(&sender), NotificationObject::Kind::Pointer, 0, false, &sender, ""},
        {NotificationObject::text("Austin \xC3\xA9"), NotificationObject::Kind::Text, 0, false, nullptr,
            "Austin \xC3\xA9"},
        {NotificationObject::text(""), NotificationObject::Kind::Text, 0, false, nullptr, ""},
    };
    NotificationCenter center;
    Owner owner;
    // The handler copies the object out, because the checks run after post() has returned.
    NotificationObject received;
    center.addObserver(&owner, "N", [&](const Notification& n) { received = n.object; });
    for (const auto& c : cases) {
        center.post("N", c.object);
        EXPECT_EQ(received.kind(), c.kind);
        EXPECT_EQ(received.isNone(), c.kind == NotificationObject::Kind::None);
        EXPECT_EQ(received.intValue(), c.asInt);
        EXPECT_EQ(received.boolValue(), c.asBool);
        EXPECT_EQ(received.pointerValue(), c.asPointer);
        EXPECT_EQ(received.textValue(), c.asText);
    }
}

TEST(NotificationCenter, InstanceIsOneProcessWideCentre)
{
    EXPECT_EQ(&NotificationCenter::instance(), &NotificationCenter::instance());
}
