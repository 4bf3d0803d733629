/*
 * Subscribes to every name in the program's list and turns each notification into a line of text,
 * so a test can compare a whole sequence of posts at once. Payloads other than integers and flags
 * leave just the name.
 */
#pragma once

#include "core/messages/NotificationNames.h"
#include "platform/events/NotificationCenter.h"

#include <string>
#include <vector>

/// Every notification of the program's names posted on a centre, in order, as "name",
/// "name=number" or "name=YES"/"name=NO".
class PostRecorder final {
public:
    explicit PostRecorder(platform::NotificationCenter& center)
        : mCenter(center)
    {
        for (const char* name : NotificationNames::kAll)
            center.addObserver(this, name, [this](const platform::Notification& n) {
                using Kind = platform::NotificationObject::Kind;
                std::string post = n.name;
                if (n.object.kind() == Kind::Integer)
                    post += "=" + std::to_string(n.object.intValue());
                else if (n.object.kind() == Kind::Flag)
                    post += n.object.boolValue() ? "=YES" : "=NO";
                posts.push_back(post);
            });
    }
    // The callbacks hold this object's address, so they must leave the centre before the list
    // goes; copying is barred for the same reason.
    ~PostRecorder() { mCenter.removeObserver(this); }
    PostRecorder(const PostRecorder&) = delete;
    PostRecorder& operator=(const PostRecorder&) = delete;

    std::vector<std::string> posts;

private:
    platform::NotificationCenter& mCenter;
};
