/*
 * Runs the voice dialog over a list of installed voices taken once in initialize, which must come
 * before any selection. Selecting and resetting only move an index into that list; ok applies the
 * chosen voice to the speech service and then saves its pair.
 */
#include "reading/speech/TextToSpeechVoicePresenter.h"

#include "core/settings/CurrentPrefs.h"

TextToSpeechVoicePresenter::TextToSpeechVoicePresenter(TTS& tts, SpeechPreferences& prefs)
    : mTts(tts)
    , mPrefs(prefs)
{
}

void TextToSpeechVoicePresenter::initialize()
{
    // Listing the voices also stops any speech in progress.
    mVoices = mTts.installedVoices();
    // The first voice stands in until the stored pair is found; -1 means there is nothing to
    // select.
    mSelected = mVoices.empty() ? -1 : 0;
    std::uint32_t creator = 0;
    std::uint32_t voiceId = 0;
    mPrefs.voice(creator, voiceId);
    setVoiceCreator(creator, voiceId);
}

void TextToSpeechVoicePresenter::setVoiceCreator(std::uint32_t creator, std::uint32_t voiceId)
{
    // A pair that is not installed leaves the selection as it was.
    if (const auto index = VoiceCatalog::find(mVoices, creator, voiceId))
        mSelected = static_cast<int>(*index);
}

void TextToSpeechVoicePresenter::reset()
{
    std::int32_t creator = 0;
    std::int32_t voiceId = 0;
    CurrentPrefs::getDefaultVoiceCreator(creator, voiceId);
    // Moves the selection only; the voice in use and the preferences wait for ok.
    setVoiceCreator(static_cast<std::uint32_t>(creator), static_cast<std::uint32_t>(voiceId));
}

void TextToSpeechVoicePresenter::select(int index)
{
    if (index >= 0 && index < static_cast<int>(mVoices.size()))
        mSelected = index;
}

bool TextToSpeechVoicePresenter::ok()
{
    if (!okEnabled())
        return false;
    const VoiceEntry& voice = mVoices[static_cast<std::size_t>(mSelected)];
    mTts.setVoiceCreator(voice.creator, voice.voiceId);
    mPrefs.setVoice(voice.creator, voice.voiceId);
    return true;
}

std::vector<std::string> TextToSpeechVoicePresenter::voiceNames() const
{
    std::vector<std::string> names;
    names.reserve(mVoices.size());
    for (const VoiceEntry& voice : mVoices)
        names.push_back(voice.name);
    return names;
}
