#pragma once

#include "platform/speech/Speech.h"
#include "reading/settings/OptionsStore.h"
#include "reading/speech/SpeechPreferences.h"

#include <string>
#include <vector>

/// A synthesiser with a fixed voice list that speaks nothing.
class FakeVoiceSynthesizer final : public platform::SpeechSynthesizer {
public:
    bool available() override { return true; }
    std::vector<platform::SpeechVoice> voices() override { return list; }
    std::string defaultVoiceIdentifier() override { return defaultVoice; }
    // An identifier outside the list answers false and leaves the voice in use as it was.
    bool setVoice(const std::string& identifier) override
    {
        for (const auto& voice : list) {
            if (voice.identifier == identifier) {
                voiceInUse = identifier;
                return true;
            }
        }
        return false;
    }
    void setRate(int) override { }
    int sampleRate() override { return 1000; }
    bool synthesize(std::string_view, platform::SpeechReceiver&) override { return true; }

    std::vector<platform::SpeechVoice> list {{"English", "gmw/en"}, {"French", "roa/fr"}, {"German", "gmw/de"}};
    std::string defaultVoice = "gmw/en";
    std::string voiceInUse;
};

class FakeSpeechPreferences final : public SpeechPreferences {
public:
    bool speakingOn() override { return on; }
    void setSpeakingOn(bool value) override
    {
        on = value;
        // One counter serves both setters, and it rises even when the value stored is the same as
        // before.
        ++writes;
    }
    void voice(std::uint32_t& c, std::uint32_t& i) override
    {
        c = creator;
        i = voiceId;
    }
    void setVoice(std::uint32_t c, std::uint32_t i) override
    {
        creator = c;
        voiceId = i;
        ++writes;
    }
    bool on = false;
    std::uint32_t creator = 0;
    std::uint32_t voiceId = 0;
    int writes = 0;
};

class FakeOptionsStore final : public OptionsStore {
public:
    void getOptions(OptRec& out) override { out = rec; }
    void setOptions(const OptRec& in) override
    {
        rec = in;
        ++saves;
    }
    OptRec rec {};
    int saves = 0;
};
