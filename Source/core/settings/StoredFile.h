#pragma once

#include "core/settings/StoredFilePolicy.h"
#include "core/settings/StoredFileResults.h"
#include "core/settings/StoredFileRules.h"

#include <functional>
#include <new>
#include <optional>
#include <string>
#include <utility>

class StoreReporter;

/// One store's file, loaded and saved by the policy every stored file follows: the file is
/// read whole (never through a link, never past the rules' size limit) and decoded; a damaged
/// one (a link, folder or pipe in its place, an oversized or undecodable file) is set aside as
/// ".corrupt" (".corrupt2" and on) and reported once, and the defaults take its place; a
/// damaged file that cannot be set aside is never replaced by the defaults; saves go to a
/// temporary file in the same folder that is then renamed over the old one (over a planted
/// link too, never through it); a failed save is reported (once until a save succeeds, unless
/// the store's rules say otherwise). The store supplies the decoder, the encoder, the defaults
/// and its rules; the path is given with each call, so that a store may follow its user.
template<typename Value> class StoredFile final {
public:
    struct Format {
        /// The value a file's bytes hold; nothing when they do not make one (a damaged file).
        std::function<std::optional<Value>(const std::string& bytes)> decode;
        std::function<std::string(const Value& value)> encode;
        std::function<Value()> defaults;
    };

    StoredFile(Format format, const StoredFileRules& rules, StoreReporter& reporter, std::string owner = {})
        : mFormat(std::move(format))
        , mPolicy(rules, reporter, std::move(owner))
    {
    }

    /// Reads the file; see StoredFileFound for what the value then is.
    [[nodiscard]] StoredFileLoad<Value> load(const std::string& path)
    {
        mPolicy.lookAfresh(path);
        const StoredFilePolicy::Reading reading = mPolicy.read(path);
        switch (reading.contents) {
        case StoredFilePolicy::Contents::Bytes:
            if (auto value = decoded(reading.bytes))
                return {std::move(*value), StoredFileFound::Contents};
            return damaged(path);
        case StoredFilePolicy::Contents::Defaults:
            return {mFormat.defaults(), StoredFileFound::Contents};
        case StoredFilePolicy::Contents::Damaged:
            return damaged(path);
        case StoredFilePolicy::Contents::NoFile:
            break;
        }
        return absent(path, StoredFileFound::NoFile);
    }

    /// The value the file holds, without moving, writing or reporting anything; nothing when
    /// there is no good file.
    [[nodiscard]] std::optional<Value> peek(const std::string& path) const
    {
        const StoredFilePolicy::Reading reading = mPolicy.read(path);
        if (reading.contents == StoredFilePolicy::Contents::Defaults)
            return mFormat.defaults();
        if (reading.contents == StoredFilePolicy::Contents::Bytes)
            return decoded(reading.bytes);
        return std::nullopt;
    }

    /// Writes the value over the file, atomically.
    [[nodiscard]] StoredFileSave save(const std::string& path, const Value& value)
    {
        return mPolicy.write(path, mFormat.encode(value));
    }

    /// True while saves are refused because a damaged file that could not be set aside is in
    /// the file's place.
    [[nodiscard]] bool heldBack(const std::string& path) const { return mPolicy.heldBack(path); }

private:
    // The file's value; nothing when its bytes make none, or when decoding them needs more
    // memory than there is (such a file is of no more use than a damaged one).
    std::optional<Value> decoded(const std::string& bytes) const
    {
        try {
            return mFormat.decode(bytes);
        } catch (const std::bad_alloc&) {
            return std::nullopt;
        }
    }

    StoredFileLoad<Value> damaged(const std::string& path)
    {
        switch (mPolicy.dealWithDamaged(path)) {
        case StoredFilePolicy::Damage::SetAside:
            return absent(path, StoredFileFound::DamagedSetAside);
        case StoredFilePolicy::Damage::InPlace:
            return {mFormat.defaults(), StoredFileFound::DamagedInPlace};
        case StoredFilePolicy::Damage::Ignored:
            break;
        }
        return {mFormat.defaults(), StoredFileFound::DamagedIgnored};
    }

    // No file in the path's place (any more): the defaults, written when the rules say so.
    StoredFileLoad<Value> absent(const std::string& path, StoredFileFound found)
    {
        StoredFileLoad<Value> load {mFormat.defaults(), found};
        if (mPolicy.rules().whenAbsent == StoredFileRules::WhenAbsent::WriteDefaults)
            load.defaultsWritten = mPolicy.write(path, mFormat.encode(load.value), true) == StoredFileSave::Saved;
        return load;
    }

    Format mFormat;
    StoredFilePolicy mPolicy;
};
