#pragma once

#include "admin/tasks/AdminTaskEntry.h"

#include <array>
#include <cstddef>
#include <cstdint>

/// The administrator task list of one edition, as the Admin tab lists it: rows 0 to count - 1
/// in display order, the rest empty.
struct AdminTaskList {
    static constexpr std::size_t kCapacity = 100;

    /// A four-character tag naming the edition's list ("QZKQ" for edition 3); nothing reads it.
    std::uint32_t code = 0;
    std::int32_t count = 0;
    std::array<AdminTaskEntry, kCapacity> entries {};

    /// The tag of four characters (a longer text counts by its first four), first in the high byte.
    static constexpr std::uint32_t fourCharCode(const char* tag)
    {
        return (static_cast<std::uint32_t>(static_cast<unsigned char>(tag[0])) << 24)
            | (static_cast<std::uint32_t>(static_cast<unsigned char>(tag[1])) << 16)
            | (static_cast<std::uint32_t>(static_cast<unsigned char>(tag[2])) << 8)
            | static_cast<std::uint32_t>(static_cast<unsigned char>(tag[3]));
    }
};
