#pragma once

#include "board/ai/AITable.h"

namespace kx {

class KXAICategory;

// The loaded AI table in the words the move evaluator reads; an empty table without one.
class AITableReader {
public:
    static AITable FromCategory(const KXAICategory* category);
    // The same into a table kept between stages, whose list keeps its memory.
    static void Read(const KXAICategory* category, AITable& table);
};

}  // namespace kx
