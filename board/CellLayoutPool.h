#pragma once

#include <memory>
#include <vector>

#include "board/CellLayout.h"

namespace kx {

// Recycles layout records; a record whose Usable is None is free.
class CellLayoutPool {
public:
    CellLayoutPool();

    CellLayout* Take(CellUsableType usable);
    void ReleaseAll();
    std::size_t Size() const { return records_.size(); }

private:
    std::vector<std::unique_ptr<CellLayout>> records_;
};

}  // namespace kx
