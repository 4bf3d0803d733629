/*
 * Hands each pacing call on to the speech service unchanged and keeps no state here, so the spoken
 * offset and done flag live in the service alone.
 */
#include "reading/pacing/TTSPacingSpeech.h"

#include "reading/speech/TTS.h"

void TTSPacingSpeech::setSpeed(std::int32_t speechSpeed)
{
    mTTS.setSpeed(speechSpeed);
}

void TTSPacingSpeech::setSpeechDone(bool done)
{
    mTTS.setSpeechDone(done);
}

void TTSPacingSpeech::startSpeakingWithBuffer(const char* bytes, std::int32_t length, TextEncoding encoding)
{
    mTTS.startSpeakingWithBuffer(bytes, length, encoding);
}

void TTSPacingSpeech::resetBufferPos()
{
    mTTS.resetBufferPos();
}

std::int32_t TTSPacingSpeech::getBufferPos()
{
    return mTTS.getBufferPos();
}

bool TTSPacingSpeech::getSpeechDone()
{
    // The poll that finds the last sample played also joins the synthesis thread.
    return mTTS.getSpeechDone();
}

void TTSPacingSpeech::stopSpeaking()
{
    mTTS.stopSpeaking();
}
