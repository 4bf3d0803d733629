// A property list the strict reader accepts is written back in a form that reads to the same
// value, and writing that again gives the same bytes.
#include "platform/text/PropertyList.h"

#include "support/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const platform::PlistReadResult first = platform::parsePropertyList(lumfuzz::bytesOf(data, size));
    if (!first.ok())
        return 0;
    const std::string written = platform::serializePropertyList(first.value);
    const platform::PlistReadResult again = platform::parsePropertyList(written);
    lumfuzz::check(again.ok(), "a written property list reads back");
    lumfuzz::check(again.value == first.value, "a written property list reads back to the same value");
    lumfuzz::checkSameBytes(platform::serializePropertyList(again.value), written, "writing is stable");
    return 0;
}
