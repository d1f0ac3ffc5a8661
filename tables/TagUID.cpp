/*
 * Packs a category byte and an index into one id, refusing an index that would lose bits.
 */
#include "tables/TagUID.h"

#include <stdexcept>

namespace kx {

uint32_t TagUID::Pack(uint8_t categoryByte, uint32_t index) {
    if (index >= DataMaskConstant::IndexLimit || index >= DataMaskConstant::IndexFieldLimit) {
        throw std::overflow_error("Overflow");
    }
    // Category 5 with index 3 gives 0x305.
    return static_cast<uint32_t>(categoryByte) | (index << 8);
}

}  // namespace kx
