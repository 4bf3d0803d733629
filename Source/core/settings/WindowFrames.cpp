#include "core/settings/WindowFrames.h"

#include "core/files/ObjUtils.h"
#include "core/settings/AlertStoreReporter.h"

#include <cstdio>
#include <utility>

namespace {

using Rules = StoredFileRules;
using Frames = platform::PlistValue::Dict;

// A damaged frame file only costs the windows their places: it is read as no frames, without a
// word, and the next save starts it over. A failed save is not worth a message either.
constexpr StoredFileRules kFramesFileRules {
    .whenAbsent = Rules::WhenAbsent::KeepAbsent,
    .whenEmpty = Rules::WhenEmpty::Decode,
    .recordSize = 0,
    .whenShort = Rules::WhenShort::Damaged,
    .whenDamaged = Rules::WhenDamaged::StartOver,
    .whenNotMovable = Rules::WhenNotMovable::ReplacedByTheNextSave,
    .saving = Rules::Saving::CreatesTheFile,
    .saveFailures = Rules::SaveFailures::NotTold,
    .naming = Rules::Naming::Unnamed,
    .damagedKeptKey = nullptr,
    .damagedNotKeptKey = nullptr,
    .saveFailedKey = nullptr,
};

StoredFile<Frames>::Format framesFormat()
{
    return {
        [](const std::string& bytes) -> std::optional<Frames> {
            platform::PlistReadResult read = platform::parsePropertyList(bytes);
            if (!read.ok() || !read.value.isDict())
                return std::nullopt;
            return std::move(read.value.dict());
        },
        [](const Frames& frames) { return platform::serializePropertyList(platform::PlistValue(frames)); },
        [] { return Frames(); },
    };
}

} // namespace

WindowFrames& WindowFrames::instance()
{
    static auto* frames = new WindowFrames([] { return ObjUtils::externalPath(); },
        AlertStoreReporter::instance()); // lives for the whole run
    return *frames;
}

WindowFrames::WindowFrames(FolderSource dataFolder, StoreReporter& reporter)
    : mDataFolder(std::move(dataFolder))
    , mFile(framesFormat(), kFramesFileRules, reporter)
{
}

std::string WindowFrames::path() const
{
    return mDataFolder() + "windowFrames";
}

std::optional<SavedFrame> WindowFrames::frame(const std::string& name)
{
    const Frames frames = mFile.load(path()).value;
    auto it = frames.find(name);
    if (it == frames.end() || !it->second.isString())
        return std::nullopt;
    SavedFrame f;
    if (std::sscanf(it->second.toString().c_str(), "%d %d %d %d", &f.x, &f.y, &f.width, &f.height) != 4 || f.width <= 0
        || f.height <= 0)
        return std::nullopt;
    return f;
}

bool WindowFrames::saveFrame(const std::string& name, const SavedFrame& f)
{
    const std::string file = path();
    Frames frames = mFile.load(file).value; // the other windows' frames stay
    frames[name] = platform::PlistValue(std::to_string(f.x) + " " + std::to_string(f.y) + " " + std::to_string(f.width)
        + " " + std::to_string(f.height));
    return mFile.save(file, frames) == StoredFileSave::Saved;
}
