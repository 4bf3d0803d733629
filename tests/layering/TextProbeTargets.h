#pragma once

// What the text-kind probes hand their texts to: a function that takes UTF-8 and one that takes
// raw bytes. A probe compiled without a case number is the right way and must compile.

#include <string>

#ifndef LUM_TEXT_PROBE
#define LUM_TEXT_PROBE 0
#endif

namespace {

[[maybe_unused]] void takesUtf8(const std::string&)
{
}
[[maybe_unused]] void takesBytes(const char*)
{
}

} // namespace
