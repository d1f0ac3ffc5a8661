#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/sound/players/KXSoundPlayer.h"

namespace kx {

// Plays, as an interface one-shot, an id drawn from its list; two starts in a row never play the same
// id while the list holds another one.
class KXSoundRandomPlayer : public engine::Cloneable<KXSoundRandomPlayer, KXSoundPlayer> {
public:
    void Play() override;
    // Stored only; plays use the row's volume.
    float GetVolume() const override { return volume_; }
    void SetVolume(float volume) override { volume_ = volume; }

    void SetSoundList(std::vector<uint32_t> ids) { ids_ = std::move(ids); }
    void AddSound(uint32_t id);
    void Clear();
    const std::optional<std::vector<uint32_t>>& GetSoundList() const { return ids_; }

protected:
    void PlayData(const RowPtr& row, float volumeScale) override;

private:
    uint32_t ChooseId() const;

    std::optional<std::vector<uint32_t>> ids_;
    float volume_ = 0;
};

}  // namespace kx
