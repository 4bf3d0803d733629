#include "platform/qt/SpeechOutput.h"

#include "platform/qt/SpeechSampleSource.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

namespace platform {

std::unique_ptr<SpeechPlayback> SpeechOutput::create()
{
    // Without a device a sink would claim to play for ever and never move on.
    if (QMediaDevices::audioOutputs().isEmpty())
        return nullptr;
    return std::make_unique<SpeechOutput>();
}

SpeechOutput::SpeechOutput()
    : mSource(std::make_unique<SpeechSampleSource>())
{
}

SpeechOutput::~SpeechOutput()
{
    stop();
}

bool SpeechOutput::start(int sampleRate)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || sampleRate <= 0)
        return false;
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format))
        return false;
    mSampleRate = sampleRate;
    mSource->open(QIODevice::ReadOnly);
    mSink = std::make_unique<QAudioSink>(device, format);
    mSink->start(mSource.get());
    return mSink->error() == QAudio::NoError;
}

void SpeechOutput::write(const std::int16_t* samples, std::size_t count)
{
    mSource->append(samples, count);
}

std::int64_t SpeechOutput::queuedSamples()
{
    return mSource->bytesAvailable() / 2;
}

std::int64_t SpeechOutput::playedSamples()
{
    if (!mSink)
        return 0;
    // The output counts whole microseconds, rounded down from its samples: rounded down again,
    // the count would stay a sample short of the end and the speech would never be done.
    return (mSink->processedUSecs() * mSampleRate + 500000) / 1000000;
}

void SpeechOutput::stop()
{
    if (mSink) {
        mSink->stop();
        mSink.reset();
    }
    mSource->clear();
    mSource->close();
}

} // namespace platform
