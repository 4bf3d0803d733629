#include "core/settings/WindowFrames.h"

#include "core/files/ObjUtils.h"
#include "platform/FileErrors.h"
#include "platform/PropertyList.h"

#include <cstdio>

namespace {

platform::PlistValue::Dict readAll()
{
    auto result = platform::readPropertyList(WindowFrames::path());
    if (!result.ok() || !result.value.isDict())
        return {}; // a damaged frame file only costs the window its place
    return result.value.dict();
}

} // namespace

std::string WindowFrames::path()
{
    return ObjUtils::externalPath() + "windowFrames";
}

std::optional<SavedFrame> WindowFrames::frame(const std::string& name)
{
    const auto frames = readAll();
    auto it = frames.find(name);
    if (it == frames.end() || !it->second.isString())
        return std::nullopt;
    SavedFrame f;
    if (std::sscanf(it->second.toString().c_str(), "%d %d %d %d", &f.x, &f.y, &f.width, &f.height) != 4
        || f.width <= 0 || f.height <= 0)
        return std::nullopt;
    return f;
}

bool WindowFrames::saveFrame(const std::string& name, const SavedFrame& f)
{
    auto frames = readAll();
    frames[name] = platform::PlistValue(std::to_string(f.x) + " " + std::to_string(f.y) + " "
                                        + std::to_string(f.width) + " " + std::to_string(f.height));
    return platform::writePropertyList(path(), platform::PlistValue(frames)) == platform::kNoErr;
}
