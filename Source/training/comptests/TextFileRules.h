#pragma once

#include <cstdint>
#include <string>

/// The rule every reader of stories, quizzes and drill texts follows, since anybody may leave
/// something in their place in the shared data folder: only a regular file of at most
/// kMaxTextFileBytes is read, never a link, a named pipe or a folder.
inline constexpr std::uint64_t kMaxTextFileBytes = 16ull << 20;

/// True when the file at the path may be read as a story, quiz or drill text.
bool readableTextFile(const std::string& path);
