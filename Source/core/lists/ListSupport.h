#pragma once

#include <cstddef>
#include <string>

// Small pieces the list classes share.
namespace listsupport {

inline bool validIndex(int index, std::size_t size)
{
    return index >= 0 && static_cast<std::size_t>(index) < size;
}

/// What lookups answer for an index outside the list.
inline const std::string& emptyText()
{
    static const std::string empty;
    return empty;
}

inline bool endsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace listsupport
