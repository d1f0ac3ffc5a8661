#include "ingame/controller/IngameStageParts.h"

#include "board/ProcessShelf.h"

namespace kx {

namespace {

// A process holds one stage at a time, two while a test compares them; more are not worth keeping.
constexpr std::size_t kShelvedParts = 2;

using PartsShelf = ProcessShelf<std::unique_ptr<IngameStageParts>>;

}  // namespace

std::unique_ptr<IngameStageParts> IngameStageParts::Take() {
    if (auto kept = PartsShelf::Take()) {
        return std::move(*kept);
    }
    return std::make_unique<IngameStageParts>();
}

void IngameStageParts::Shelve(std::unique_ptr<IngameStageParts> parts) {
    if (parts != nullptr) {
        PartsShelf::Put(std::move(parts), kShelvedParts);
    }
}

std::size_t IngameStageParts::ShelvedCount() {
    return PartsShelf::Size();
}

}  // namespace kx
