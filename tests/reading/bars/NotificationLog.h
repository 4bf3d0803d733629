/*
 * Subscribes to each given name on construction and keeps a copy of every notification delivered,
 * in order of arrival, until it is cleared. Tests then compare the names, or the whole
 * notifications with their objects, with what they expect.
 */
#pragma once

#include "platform/events/NotificationCenter.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

/// Records what is posted on a notification centre under the names it is told to watch.
class NotificationLog final {
public:
    NotificationLog(platform::NotificationCenter& center, std::vector<std::string> names)
        : mCenter(center)
    {
        for (std::string& name : names)
            mCenter.addObserver(this, name, [this](const platform::Notification& n) { mPosted.push_back(n); });
    }
    // The callbacks capture this, so they must leave the centre before the log dies; the centre
    // has to outlive the log.
    ~NotificationLog() { mCenter.removeObserver(this); }
    NotificationLog(const NotificationLog&) = delete;
    NotificationLog& operator=(const NotificationLog&) = delete;

    std::vector<std::string> names() const
    {
        std::vector<std::string> out;
        for (const auto& n : mPosted)
            out.push_back(n.name);
        return out;
    }
    const std::vector<platform::Notification>& posted() const { return mPosted; }
    void clear() { mPosted.clear(); }

private:
    platform::NotificationCenter& mCenter;
    std::vector<platform::Notification> mPosted;
};
