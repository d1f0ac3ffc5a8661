#include "ingame/controller/IngameStageParts.h"

#include <vector>

namespace kx {

namespace {

// A process holds one stage at a time, two while a test compares them; more are not worth keeping.
constexpr std::size_t kShelvedParts = 2;

// Never destroyed, so that a controller going while the process ends still finds it. Used from the game
// thread only, like the record pools.
std::vector<std::unique_ptr<IngameStageParts>>& Shelf() {
    static auto* shelf = new std::vector<std::unique_ptr<IngameStageParts>>();
    return *shelf;
}

}  // namespace

std::unique_ptr<IngameStageParts> IngameStageParts::Take() {
    auto& shelf = Shelf();
    if (shelf.empty()) {
        return std::make_unique<IngameStageParts>();
    }
    std::unique_ptr<IngameStageParts> parts = std::move(shelf.back());
    shelf.pop_back();
    return parts;
}

void IngameStageParts::Shelve(std::unique_ptr<IngameStageParts> parts) {
    auto& shelf = Shelf();
    if (parts != nullptr && shelf.size() < kShelvedParts) {
        shelf.push_back(std::move(parts));
    }
}

std::size_t IngameStageParts::ShelvedCount() {
    return Shelf().size();
}

}  // namespace kx
