#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// One installed voice: its display name and the identifier that selects it.
struct SpeechVoice {
    std::string name;
    std::string identifier;
};

/// A word the synthesiser has reached: where its sound starts in the output and where the
/// word starts in the spoken text, as a 1-based count of characters.
struct SpeechWordEvent {
    std::int64_t sample = 0;
    std::int32_t characterPosition = 0;
};

/// Receives synthesised speech as it is made, on the synthesising thread.
class SpeechReceiver {
public:
    virtual ~SpeechReceiver() = default;
    /// Takes the next mono 16-bit samples; false stops the synthesis.
    [[nodiscard]] virtual bool receiveSamples(const std::int16_t* samples, std::size_t count) = 0;
    virtual void receiveWord(const SpeechWordEvent& word) = 0;
};

/// A speech synthesiser that hands its audio and word positions to the caller.
class SpeechSynthesizer {
public:
    virtual ~SpeechSynthesizer() = default;
    /// False when the synthesiser cannot be used on this host.
    virtual bool available() = 0;
    /// The installed voices, in the synthesiser's order.
    virtual std::vector<SpeechVoice> voices() = 0;
    /// The identifier of the default English voice.
    virtual std::string defaultVoiceIdentifier() = 0;
    [[nodiscard]] virtual bool setVoice(const std::string& identifier) = 0;
    /// Words per minute; clamped into the range the synthesiser supports.
    virtual void setRate(int wordsPerMinute) = 0;
    virtual int sampleRate() = 0;
    /// Speaks plain UTF-8 text (never markup) into the receiver; returns when the text is done
    /// or the receiver stopped it. Callable from any thread; calls are serialised.
    [[nodiscard]] virtual bool synthesize(std::string_view utf8, SpeechReceiver& receiver) = 0;
};

/// espeak-ng, initialised once for the process in its synchronous retrieval mode.
class EspeakSynthesizer final : public SpeechSynthesizer {
public:
    static EspeakSynthesizer& instance();

    bool available() override;
    std::vector<SpeechVoice> voices() override;
    std::string defaultVoiceIdentifier() override;
    [[nodiscard]] bool setVoice(const std::string& identifier) override;
    void setRate(int wordsPerMinute) override;
    int sampleRate() override;
    [[nodiscard]] bool synthesize(std::string_view utf8, SpeechReceiver& receiver) override;

    /// The rates espeak-ng can speak at, in words per minute.
    static constexpr int kMinimumRate = 80;
    static constexpr int kMaximumRate = 450;

private:
    EspeakSynthesizer() = default;
    bool ensureInitialized();
};

} // namespace platform
