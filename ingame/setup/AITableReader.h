#pragma once

#include "board/ai/AITable.h"

namespace kx {

class KXAICategory;

// The loaded AI table in the words the move evaluator reads; an empty table without one.
class AITableReader {
public:
    static AITable FromCategory(const KXAICategory* category);
};

}  // namespace kx
