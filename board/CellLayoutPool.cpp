/*
 * Hands out layout records, reusing the first free one before allocating another.
 */
#include "board/CellLayoutPool.h"

namespace kx {

CellLayoutPool::CellLayoutPool() {
    records_.reserve(256);
}

CellLayout* CellLayoutPool::Take(CellUsableType usable) {
    for (auto& record : records_) {
        if (record->Usable == CellUsableType::None) {
            // The other fields keep their last values.
            record->Usable = usable;
            return record.get();
        }
    }
    records_.push_back(std::make_unique<CellLayout>());
    records_.back()->Usable = usable;
    return records_.back().get();
}

void CellLayoutPool::ReleaseAll() {
    for (auto& record : records_) {
        // The record stays allocated, so an old pointer may alias one taken later.
        record->Usable = CellUsableType::None;
    }
}

}  // namespace kx
