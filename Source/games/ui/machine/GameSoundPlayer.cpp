/*
 * Joins the resource folder's path to both sound names at construction.
 */
#include "games/ui/machine/GameSoundPlayer.h"

#include "core/files/ObjUtils.h"

GameSoundPlayer::GameSoundPlayer()
    : m_correctSound(ObjUtils::internalPath() + kCorrectSound)
    , m_inCorrectSound(ObjUtils::internalPath() + kIncorrectSound)
{
}
