/*
 * Decides whether an item is locked by comparing two numbers obtained through callbacks that are
 * held in one shared place.
 */
#include "ingameui/parts/ItemUnlockRule.h"

namespace kx {
namespace {

// Built on first use, so it exists whenever Set or a query first reaches it.
ItemUnlockRule::Sources& Current() {
    static ItemUnlockRule::Sources sources;
    return sources;
}

}  // namespace

void ItemUnlockRule::Set(Sources sources) {
    Current() = std::move(sources);
}

bool ItemUnlockRule::IsLocked(std::uint32_t itemUID) {
    const Sources& sources = Current();
    // Both callbacks are needed for a comparison, and calling an empty std::function would throw.
    if (!sources.bestClearLevel || !sources.itemStartLevel) {
        return false;
    }
    // Strictly below: with start level 10, a best level of 9 is locked and 10 is open.
    return sources.bestClearLevel() < sources.itemStartLevel(itemUID);
}

std::int32_t ItemUnlockRule::StartLevel(std::uint32_t itemUID) {
    const Sources& sources = Current();
    return sources.itemStartLevel ? sources.itemStartLevel(itemUID) : 0;
}

}  // namespace kx
