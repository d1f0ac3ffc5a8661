#pragma once

#include <any>
#include <functional>
#include <vector>

#include "engine/Routine.h"

namespace kx {

// One load step: called with its arguments, it returns the routine that does the work. An invalid
// routine counts as a step of one frame.
using LoadArguments = std::vector<std::any>;
using LoadFunction = std::function<engine::Routine(const LoadArguments& arguments)>;
using LoadStartHandler = std::function<engine::Routine(int total)>;

struct LoadFunctionEntry {
    LoadFunction Function;
    LoadArguments Arguments;
};

// The load steps of one scene switch, run one per frame in the order added.
class LoadFunctionList {
public:
    void Add(LoadFunction function, LoadArguments arguments = {});
    // An entry without a function is ignored: a step must do something.
    void AddEntry(LoadFunctionEntry entry);
    // None at or beyond the count.
    const LoadFunctionEntry* GetAt(int index) const;
    void RemoveAt(int index);
    int Count() const { return static_cast<int>(entries_.size()); }
    void Clear() { entries_.clear(); }

private:
    std::vector<LoadFunctionEntry> entries_;
};

}  // namespace kx
