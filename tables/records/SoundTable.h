#pragma once

#include <map>
#include <memory>

#include "foundation/sound/ISoundTable.h"

namespace kx {

class KXSoundCategory;

// The loaded sound category as the sound players read it. Each row is made once and then shared, so a
// volume one player writes is the volume every player reads.
class SoundTable final : public ISoundTable {
public:
    explicit SoundTable(const KXSoundCategory& category) : category_(category) {}

    std::shared_ptr<SoundRow> GetDataByUID(uint32_t uid) const override;

private:
    const KXSoundCategory& category_;
    mutable std::map<uint32_t, std::shared_ptr<SoundRow>> rows_;
};

}  // namespace kx
