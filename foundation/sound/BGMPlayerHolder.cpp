/*
 * Holds one weak-looking slot for the music player and passes sound ids on to it. Init fills the
 * slot, Play and GetPlayer read it, and Release empties it, so Play does nothing before Init or
 * after Release.
 */
#include "foundation/sound/BGMPlayerHolder.h"

#include "engine/Node.h"
#include "engine/Ref.h"
#include "foundation/nodes/ComponentUtil.h"
#include "foundation/sound/players/KXSoundBGMPlayer.h"

namespace kx {
namespace {

engine::Ref<KXSoundBGMPlayer>& Player() {
    static engine::Ref<KXSoundBGMPlayer> player;
    return player;
}

}  // namespace

void BGMPlayerHolder::Init() {
    engine::Node* node = engine::Node::Create("BGMPlayer");
    node->SetSurviveSceneLoad(true);
    Player() = ComponentUtil::GetOrAdd<KXSoundBGMPlayer>(node, true);
}

void BGMPlayerHolder::Release() {
    Player().Reset();
}

void BGMPlayerHolder::Play(uint32_t soundId) {
    if (KXSoundBGMPlayer* player = Player().Get()) {
        // The id goes in first, because Play takes no argument and can only start what the player
        // already holds.
        player->SetSoundID(soundId);
        player->Play();
    }
}

KXSoundBGMPlayer* BGMPlayerHolder::GetPlayer() {
    return Player().Get();
}

}  // namespace kx
