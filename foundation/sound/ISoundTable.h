#pragma once

#include <cstdint>
#include <memory>

#include "foundation/sound/SoundRow.h"

namespace kx {

// The sound table by sound id, published as SingletonHelper<ISoundTable> by the tables layer once its
// sound category is loaded (none before). Rows are shared: they stay valid for whoever holds them.
class ISoundTable {
public:
    virtual ~ISoundTable() = default;
    // None for an id without a row.
    virtual std::shared_ptr<SoundRow> GetDataByUID(uint32_t uid) const = 0;
};

}  // namespace kx
