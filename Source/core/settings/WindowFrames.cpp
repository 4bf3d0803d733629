#include "core/settings/WindowFrames.h"
#include "core/messages/ErrorKeys.h"

#include "core/files/ObjUtils.h"
#include "core/settings/AlertStoreReporter.h"
#include "core/users/LumAdmin.h"
#include "platform/files/FileSystem.h"

#include <cstdio>
#include <utility>

namespace {

using Rules = StoredFileRules;
using Frames = platform::PlistValue::Dict;

// A damaged frame file (an empty one too) is kept aside and reported once, like every settings
// file, so that nothing of it is lost unseen; the windows then take their own places, and the
// next save starts a new file. One that cannot be moved is replaced by that save. A failed save
// only costs the windows their places next time, which is not worth a message.
constexpr StoredFileRules kFramesFileRules {
    .whenAbsent = Rules::WhenAbsent::KeepAbsent,
    .whenEmpty = Rules::WhenEmpty::Damaged,
    .maxBytes = kPropertyListMaxBytes,
    .recordSize = 0,
    .whenShort = Rules::WhenShort::Damaged,
    .whenDamaged = Rules::WhenDamaged::SetAside,
    .whenNotMovable = Rules::WhenNotMovable::ReplacedByTheNextSave,
    .saving = Rules::Saving::CreatesTheFile,
    .saveFailures = Rules::SaveFailures::NotTold,
    .naming = Rules::Naming::ByPath,
    .damagedKeptKey = ErrorKeys::kSettingsFileDamaged,
    .damagedNotKeptKey = ErrorKeys::kSettingsFileDamagedNotKept,
    .saveFailedKey = nullptr,
};

// The older file is another account's in a lab, and every user starts from it: it is read as
// it is, never set aside, and a damaged one only means the windows take their own places.
constexpr StoredFileRules kFormerFramesFileRules {
    .whenAbsent = Rules::WhenAbsent::KeepAbsent,
    .whenEmpty = Rules::WhenEmpty::HoldsDefaults,
    .maxBytes = kPropertyListMaxBytes,
    .recordSize = 0,
    .whenShort = Rules::WhenShort::Damaged,
    .whenDamaged = Rules::WhenDamaged::StartOver,
    .whenNotMovable = Rules::WhenNotMovable::ReplacedByTheNextSave,
    .saving = Rules::Saving::OnlyReplacesAnExistingFile,
    .saveFailures = Rules::SaveFailures::NotTold,
    .naming = Rules::Naming::ByPath,
    .damagedKeptKey = nullptr,
    .damagedNotKeptKey = nullptr,
    .saveFailedKey = nullptr,
};

constexpr const char* kFileName = "windowFrames";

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
    static auto* frames = new WindowFrames([] { return LumAdmin::instance().userFolder(); },
        [] { return ObjUtils::externalPath(); }, AlertStoreReporter::instance()); // lives for the whole run
    return *frames;
}

WindowFrames::WindowFrames(FolderSource folder, StoreReporter& reporter)
    : WindowFrames(
        std::move(folder), [] { return std::string(); }, reporter)
{
}

WindowFrames::WindowFrames(FolderSource folder, FolderSource formerFolder, StoreReporter& reporter)
    : mFolder(std::move(folder))
    , mFormerFolder(std::move(formerFolder))
    , mFile(framesFormat(), kFramesFileRules, reporter)
    , mFormerFile(framesFormat(), kFormerFramesFileRules, reporter)
{
}

std::string WindowFrames::path() const
{
    const std::string folder = mFolder();
    return folder.empty() ? std::string() : folder + kFileName;
}

const Frames& WindowFrames::held(const std::string& file)
{
    if (mHeldPath != file) {
        mHeld = mFile.load(file).value; // the file's frames, or none
        mHeldPath = file;
        const std::string former = mFormerFolder();
        if (!former.empty() && !platform::fs::existsNoFollow(file))
            mHeld = mFormerFile.load(former + kFileName).value;
    }
    return mHeld;
}

std::optional<SavedFrame> WindowFrames::frame(const std::string& name)
{
    const std::string file = path();
    if (file.empty())
        return std::nullopt;
    const Frames& frames = held(file);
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
    if (file.empty())
        return false; // nobody logged on: no folder of the user's to keep it in
    held(file); // the other windows' frames stay
    mHeld[name] = platform::PlistValue(std::to_string(f.x) + " " + std::to_string(f.y) + " " + std::to_string(f.width)
        + " " + std::to_string(f.height));
    return mFile.save(file, mHeld) == StoredFileSave::Saved;
}
