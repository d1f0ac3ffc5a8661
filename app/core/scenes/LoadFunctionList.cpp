/*
 * Keeps the load steps in a plain vector, where adding goes to the end and an index out of range
 * is answered with null or ignored.
 */
#include "app/core/scenes/LoadFunctionList.h"

namespace kx {

void LoadFunctionList::Add(LoadFunction function, LoadArguments arguments) {
    AddEntry({std::move(function), std::move(arguments)});
}

void LoadFunctionList::AddEntry(LoadFunctionEntry entry) {
    if (entry.Function) {
        entries_.push_back(std::move(entry));
    }
}

const LoadFunctionEntry* LoadFunctionList::GetAt(int index) const {
    if (index < 0 || index >= Count()) {
        return nullptr;
    }
    return &entries_[static_cast<std::size_t>(index)];
}

// Later steps move down by one: removing index 1 of 3 leaves the old step 2 at index 1.
void LoadFunctionList::RemoveAt(int index) {
    if (index >= 0 && index < Count()) {
        entries_.erase(entries_.begin() + index);
    }
}

}  // namespace kx
