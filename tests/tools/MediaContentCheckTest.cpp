// Checks the pictures and sounds the program reads from files: every one it names is among the
// resources staging installs, decodes as the PNG or WAV it claims to be, and is no placeholder
// (a picture of one flat colour, a sound that is silent or over in a click).
#include "core/control/LumVersion.h"
#include "course/home/WizardHotSpots.h"
#include "games/machine/GameMachine.h"
#include "games/machine/GameSounds.h"
#include "games/scan/SearchScanGame.h"
#include "platform/files/FileSystem.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

const std::string kResources = std::string(LUM_REAL_CONTENT_DIR) + "/..";

std::uint32_t bigEndian32(const std::string& bytes, std::size_t at)
{
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i)
        v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

std::uint32_t littleEndian(const std::string& bytes, std::size_t at, std::size_t size)
{
    std::uint32_t v = 0;
    for (std::size_t i = size; i-- > 0;)
        v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

struct Pixels {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint32_t> rgba; // one value a pixel, row by row
};

int paeth(int a, int b, int c)
{
    const int p = a + b - c;
    const int pa = std::abs(p - a);
    const int pb = std::abs(p - b);
    const int pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// The pixels of an 8-bit RGBA or RGB PNG without interlacing, the forms our scripts write;
// nothing, with the reason, for anything else or for data that does not inflate.
std::optional<Pixels> decodePng(const std::string& file, std::string& why)
{
    static const std::string signature("\x89PNG\r\n\x1a\n", 8);
    if (file.compare(0, 8, signature) != 0 || file.size() < 33 || file.compare(12, 4, "IHDR") != 0) {
        why = "not a PNG file";
        return std::nullopt;
    }
    Pixels px;
    px.width = bigEndian32(file, 16);
    px.height = bigEndian32(file, 20);
    const int depth = static_cast<unsigned char>(file[24]);
    const int colourType = static_cast<unsigned char>(file[25]);
    const int interlace = static_cast<unsigned char>(file[28]);
    if (depth != 8 || (colourType != 6 && colourType != 2) || interlace != 0 || px.width == 0 || px.height == 0
        || px.width > 4096 || px.height > 4096) {
        why = "not an 8-bit RGB or RGBA picture of a sensible size";
        return std::nullopt;
    }
    std::string compressed;
    for (std::size_t at = 8; at + 12 <= file.size();) {
        const std::uint32_t length = bigEndian32(file, at);
        if (at + 12 + length > file.size()) {
            why = "a chunk runs past the end of the file";
            return std::nullopt;
        }
        if (file.compare(at + 4, 4, "IDAT") == 0)
            compressed += file.substr(at + 8, length);
        at += 12 + length;
    }
    const std::size_t channels = colourType == 6 ? 4 : 3;
    const std::size_t stride = px.width * channels;
    std::vector<unsigned char> raw((stride + 1) * px.height);
    uLongf rawSize = static_cast<uLongf>(raw.size());
    if (uncompress(raw.data(), &rawSize, reinterpret_cast<const Bytef*>(compressed.data()),
            static_cast<uLong>(compressed.size()))
            != Z_OK
        || rawSize != raw.size()) {
        why = "its picture data does not inflate to its size";
        return std::nullopt;
    }
    std::vector<unsigned char> previous(stride, 0);
    std::vector<unsigned char> line(stride);
    for (std::uint32_t y = 0; y < px.height; ++y) {
        const unsigned char* in = &raw[y * (stride + 1)];
        const int filter = in[0];
        for (std::size_t i = 0; i < stride; ++i) {
            const int a = i >= channels ? line[i - channels] : 0;
            const int b = previous[i];
            const int c = i >= channels ? previous[i - channels] : 0;
            const int predictor = filter == 0 ? 0
                : filter == 1                 ? a
                : filter == 2                 ? b
                : filter == 3                 ? (a + b) / 2
                : filter == 4                 ? paeth(a, b, c)
                                              : -1;
            if (predictor < 0) {
                why = "a row has an unknown filter";
                return std::nullopt;
            }
            line[i] = static_cast<unsigned char>(in[1 + i] + predictor);
        }
        for (std::uint32_t x = 0; x < px.width; ++x) {
            const unsigned char* p = &line[x * channels];
            const std::uint32_t alpha = channels == 4 ? p[3] : 255u;
            // A fully transparent pixel is background, whatever colour it stores.
            px.rgba.push_back(alpha == 0
                    ? 0u
                    : (std::uint32_t {p[0]} << 24 | std::uint32_t {p[1]} << 16 | std::uint32_t {p[2]} << 8 | alpha));
        }
        previous = line;
    }
    return px;
}

// What keeps a picture from being a placeholder: some size, and a drawing in it: at least
// three colours, and no one colour covering more than nineteen pixels of twenty.
std::string pictureProblem(const std::string& file, std::uint32_t minSide)
{
    std::string why;
    const auto px = decodePng(file, why);
    if (!px)
        return why;
    if (px->width < minSide || px->height < minSide)
        return "smaller than " + std::to_string(minSide) + " pixels a side";
    std::map<std::uint32_t, std::size_t> counts;
    for (std::uint32_t v : px->rgba)
        ++counts[v];
    std::size_t most = 0;
    for (const auto& [colour, n] : counts)
        most = std::max(most, n);
    if (counts.size() < 3 || most * 20 > px->rgba.size() * 19)
        return "hardly a drawing: one colour almost everywhere";
    return {};
}

// A sound as the platform plays it: a RIFF WAVE file of 16-bit PCM, long enough to be heard
// (a twentieth of a second to five seconds) and loud enough (a peak of a tenth of full scale).
std::string soundProblem(const std::string& w)
{
    if (w.size() < 12 || w.compare(0, 4, "RIFF") != 0 || w.compare(8, 4, "WAVE") != 0)
        return "not a WAVE file";
    std::uint32_t format = 0;
    std::uint32_t channels = 0;
    std::uint32_t rate = 0;
    std::uint32_t bits = 0;
    std::string data;
    for (std::size_t at = 12; at + 8 <= w.size();) {
        const std::uint32_t length = littleEndian(w, at + 4, 4);
        if (at + 8 + length > w.size())
            return "a chunk runs past the end of the file";
        if (w.compare(at, 4, "fmt ") == 0 && length >= 16) {
            format = littleEndian(w, at + 8, 2);
            channels = littleEndian(w, at + 10, 2);
            rate = littleEndian(w, at + 12, 4);
            bits = littleEndian(w, at + 22, 2);
        } else if (w.compare(at, 4, "data") == 0) {
            data = w.substr(at + 8, length);
        }
        at += 8 + length + (length & 1);
    }
    if (format != 1 || bits != 16 || channels == 0 || rate < 8000)
        return "not 16-bit PCM";
    const std::size_t frames = data.size() / (2 * channels);
    if (frames * 20 < rate || frames > rate * 5u)
        return "not between a twentieth of a second and five seconds long";
    int peak = 0;
    for (std::size_t i = 0; i + 1 < data.size(); i += 2)
        peak = std::max(peak, std::abs(static_cast<std::int16_t>(littleEndian(data, i, 2))));
    if (peak < 32767 / 10)
        return "silent or nearly so";
    return {};
}

std::string fileProblem(const std::string& path, bool picture)
{
    const auto file = platform::fs::readFile(path);
    if (!file)
        return "missing";
    return picture ? pictureProblem(*file, 16) : soundProblem(*file);
}

TEST(BuiltInMedia, EverySoundTheProgramPlaysIsThereAndAudible)
{
    // The home window's menu sound is named by its Qt view; the games' by their sound rules.
    for (const char* name : {GameSounds::kCorrectSound, GameSounds::kIncorrectSound, "wizard.wav"})
        EXPECT_EQ(fileProblem(kResources + "/sounds/" + name, false), "") << name;
}

TEST(BuiltInMedia, EveryPictureTheProgramLoadsIsThereAndDrawn)
{
    std::vector<std::string> names = {LumVersion::logo(), SearchScanGame::kUpActive, SearchScanGame::kUpInactive,
        SearchScanGame::kDownActive, SearchScanGame::kDownInactive};
    for (int game = 1; game <= 5; ++game)
        names.emplace_back(GameMachine::smileyImage(game));
    for (int item = 0; item < WizardHotSpots::kMenuCount; ++item)
        for (bool on : {false, true})
            names.push_back(WizardHotSpots::menuImageName(item, on));
    for (const auto& name : names)
        EXPECT_EQ(fileProblem(kResources + "/images/" + name, true), "") << name;
    // The folder holds nothing the program does not name.
    const auto entries = platform::fs::list(kResources + "/images");
    ASSERT_TRUE(entries);
    for (const auto& e : *entries)
        EXPECT_NE(std::find(names.begin(), names.end(), e.name), names.end()) << "unnamed: " << e.name;
}

TEST(BuiltInMedia, EveryPictureOfTheImageListsIsDrawn)
{
    // The lists themselves, and that each picture they name is there, are checked with the
    // drill texts; here each picture must be a real drawing.
    const auto entries = platform::fs::list(std::string(LUM_REAL_CONTENT_DIR) + "/pictures");
    ASSERT_TRUE(entries);
    EXPECT_FALSE(entries->empty());
    for (const auto& e : *entries)
        EXPECT_EQ(fileProblem(std::string(LUM_REAL_CONTENT_DIR) + "/pictures/" + e.name, true), "") << e.name;
}

std::string littleEndianBytes(std::uint32_t v, int size)
{
    std::string out;
    for (int i = 0; i < size; ++i)
        out += static_cast<char>((v >> (8 * i)) & 0xff);
    return out;
}

// A mono 16-bit WAVE file of the given samples at 8000 a second.
std::string wave(const std::vector<std::int16_t>& samples)
{
    std::string data;
    for (std::int16_t s : samples)
        data += littleEndianBytes(static_cast<std::uint16_t>(s), 2);
    const std::string fmt = littleEndianBytes(1, 2) + littleEndianBytes(1, 2) + littleEndianBytes(8000, 4)
        + littleEndianBytes(16000, 4) + littleEndianBytes(2, 2) + littleEndianBytes(16, 2);
    const std::string body = "WAVEfmt " + littleEndianBytes(16, 4) + fmt + "data"
        + littleEndianBytes(static_cast<std::uint32_t>(data.size()), 4) + data;
    return "RIFF" + littleEndianBytes(static_cast<std::uint32_t>(body.size()), 4) + body;
}

// A PNG of w by h pixels, each from the colour function, unfiltered.
template<typename Colour> std::string png(std::uint32_t w, std::uint32_t h, Colour colour)
{
    std::string raw;
    for (std::uint32_t y = 0; y < h; ++y) {
        raw += '\0';
        for (std::uint32_t x = 0; x < w; ++x)
            for (int shift = 24; shift >= 0; shift -= 8)
                raw += static_cast<char>((colour(x, y) >> shift) & 0xff);
    }
    std::string packed(compressBound(static_cast<uLong>(raw.size())), '\0');
    uLongf packedSize = static_cast<uLongf>(packed.size());
    EXPECT_EQ(compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
                  static_cast<uLong>(raw.size())),
        Z_OK);
    packed.resize(packedSize);
    auto chunk = [](const std::string& kind, const std::string& body) {
        std::string out;
        for (int shift = 24; shift >= 0; shift -= 8)
            out += static_cast<char>((body.size() >> shift) & 0xff);
        return out + kind + body + std::string(4, '\0'); // the decoder does not look at the CRC
    };
    std::string header;
    for (std::uint32_t v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8)
            header += static_cast<char>((v >> shift) & 0xff);
    header += std::string("\x08\x06\0\0\0", 5);
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", packed) + chunk("IEND", "");
}

TEST(BuiltInMediaCheck, TellsADrawingFromAPlaceholder)
{
    const auto drawing = png(20, 20, [](std::uint32_t x, std::uint32_t y) {
        return x < 10 ? 0x204080ffu : y < 10 ? 0xf0d020ffu : 0u;
    });
    EXPECT_EQ(pictureProblem(drawing, 16), "");
    std::string why;
    const auto px = decodePng(drawing, why);
    ASSERT_TRUE(px) << why;
    EXPECT_EQ(px->rgba.size(), 400u);
    EXPECT_EQ(px->rgba.front(), 0x204080ffu);
    EXPECT_EQ(px->rgba.back(), 0u);

    const auto flat = png(20, 20, [](std::uint32_t, std::uint32_t) { return 0x204080ffu; });
    EXPECT_NE(pictureProblem(flat, 16), "");
    EXPECT_NE(pictureProblem(png(8, 8, [](std::uint32_t x, std::uint32_t) { return x * 0x10101000u + 0xff; }), 16), "");
    EXPECT_NE(pictureProblem(drawing.substr(0, drawing.size() - 20), 16), "");
    EXPECT_NE(pictureProblem("GIF89a and more bytes to pass the length check", 16), "");
}

TEST(BuiltInMediaCheck, TellsASoundFromSilenceAndAClick)
{
    std::vector<std::int16_t> tone;
    for (int i = 0; i < 2000; ++i)
        tone.push_back(static_cast<std::int16_t>(i % 16 < 8 ? 12000 : -12000));
    EXPECT_EQ(soundProblem(wave(tone)), "");
    EXPECT_NE(soundProblem(wave(std::vector<std::int16_t>(2000, 3))), "");
    EXPECT_NE(soundProblem(wave(std::vector<std::int16_t>(tone.begin(), tone.begin() + 100))), "");
    EXPECT_NE(soundProblem(wave(tone).substr(0, 60)), "");
    EXPECT_NE(soundProblem("RIFF....AVI LIST"), "");
}

} // namespace
