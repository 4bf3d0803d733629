/*
 * Wraps a sound effect that is created only if an output and a regular file exist at construction;
 * otherwise the pointer stays null and play() merely counts the request.
 */
#include "platform/qt/Sound.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <filesystem>

namespace platform {

Sound::Sound(const std::string& path)
{
    if (!outputAvailable() || !std::filesystem::is_regular_file(path))
        return;
    mEffect = std::make_unique<QSoundEffect>();
    mEffect->setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
}

Sound::~Sound() = default;

bool Sound::outputAvailable()
{
    return !QMediaDevices::audioOutputs().isEmpty();
}

void Sound::play()
{
    ++mPlayRequests;
    if (!audible())
        return;
    mEffect->stop();
    mEffect->play();
}

bool Sound::audible() const
{
    // A sound still loading counts as audible; a failed load does not.
    return mEffect && mEffect->status() != QSoundEffect::Error;
}

} // namespace platform
