#include "platform/speech/Speech.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <mutex>

namespace platform {

namespace {

// espeak-ng keeps global state and must not be re-initialised, so every call goes through
// this one lock.
std::mutex& espeakMutex()
{
    static std::mutex mutex;
    return mutex;
}

int gSampleRate = 0;
bool gInitialized = false;

struct SynthesisContext {
    SpeechReceiver* receiver = nullptr;
    std::int64_t samplesSoFar = 0;
    bool stopped = false;
};

int synthCallback(short* wav, int sampleCount, espeak_EVENT* events)
{
    auto* context = events != nullptr ? static_cast<SynthesisContext*>(events->user_data) : nullptr;
    if (context == nullptr)
        return 0;
    for (const espeak_EVENT* event = events; event->type != espeakEVENT_LIST_TERMINATED; ++event) {
        // A word without a place in the text is none of ours (left from a stopped run).
        if (event->type != espeakEVENT_WORD || event->text_position < 1)
            continue;
        const std::int64_t sample = static_cast<std::int64_t>(event->audio_position) * gSampleRate / 1000;
        context->receiver->receiveWord({sample, event->text_position});
    }
    if (wav != nullptr && sampleCount > 0) {
        context->samplesSoFar += sampleCount;
        if (!context->receiver->receiveSamples(wav, static_cast<std::size_t>(sampleCount))) {
            context->stopped = true;
            return 1;
        }
    }
    return 0;
}

} // namespace

EspeakSynthesizer& EspeakSynthesizer::instance()
{
    static auto* synthesizer = new EspeakSynthesizer;
    return *synthesizer;
}

bool EspeakSynthesizer::ensureInitialized()
{
    if (gInitialized)
        return gSampleRate > 0;
    gInitialized = true;
    // Synchronous retrieval: the samples come to our callback, never to a sound device, so
    // word events arrive whether or not the host can play sound.
    gSampleRate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 100, nullptr, 0);
    if (gSampleRate <= 0)
        return false;
    espeak_SetSynthCallback(synthCallback);
    espeak_SetVoiceByName("en");
    return true;
}

bool EspeakSynthesizer::available()
{
    std::lock_guard lock(espeakMutex());
    return ensureInitialized();
}

std::vector<SpeechVoice> EspeakSynthesizer::voices()
{
    std::lock_guard lock(espeakMutex());
    std::vector<SpeechVoice> result;
    if (!ensureInitialized())
        return result;
    const espeak_VOICE** list = espeak_ListVoices(nullptr);
    for (; list != nullptr && *list != nullptr; ++list) {
        const espeak_VOICE* voice = *list;
        if (voice->name == nullptr || voice->identifier == nullptr)
            continue;
        result.push_back({voice->name, voice->identifier});
    }
    return result;
}

std::string EspeakSynthesizer::defaultVoiceIdentifier()
{
    for (const SpeechVoice& voice : voices()) {
        if (voice.identifier == "gmw/en" || voice.identifier == "en")
            return voice.identifier;
    }
    return "en";
}

bool EspeakSynthesizer::setVoice(const std::string& identifier)
{
    std::lock_guard lock(espeakMutex());
    if (!ensureInitialized())
        return false;
    return espeak_SetVoiceByName(identifier.c_str()) == EE_OK;
}

void EspeakSynthesizer::setRate(int wordsPerMinute)
{
    std::lock_guard lock(espeakMutex());
    if (!ensureInitialized())
        return;
    espeak_SetParameter(espeakRATE, std::clamp(wordsPerMinute, kMinimumRate, kMaximumRate), 0);
}

int EspeakSynthesizer::sampleRate()
{
    std::lock_guard lock(espeakMutex());
    return ensureInitialized() ? gSampleRate : 0;
}

bool EspeakSynthesizer::synthesize(std::string_view utf8, SpeechReceiver& receiver)
{
    std::lock_guard lock(espeakMutex());
    if (!ensureInitialized())
        return false;
    // espeak reads a NUL-terminated string; our copy ends exactly where the text does.
    const std::string text(utf8);
    SynthesisContext context;
    context.receiver = &receiver;
    // Plain characters only: no SSML, no phoneme input, so the text is never taken as markup.
    const espeak_ERROR error = espeak_Synth(
        text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8 | espeakENDPAUSE, nullptr, &context);
    if (context.stopped) {
        // A synthesis cut short leaves espeak mid-text; clear it so the next run starts clean.
        espeak_Cancel();
    }
    return error == EE_OK && !context.stopped;
}

} // namespace platform
