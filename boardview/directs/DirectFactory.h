#pragma once

#include <memory>

#include "boardview/directs/DirectBase.h"

namespace kx {

// Makes the direct class of a kind; none for a kind whose direct is not played on this board.
class DirectFactory {
public:
    static std::unique_ptr<DirectBase> CreateDirect(DirectKind kind);
};

}  // namespace kx
