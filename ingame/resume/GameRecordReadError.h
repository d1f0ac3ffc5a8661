#pragma once

#include <stdexcept>
#include <string>

namespace kx {

// A stored stage-resume record that is short or damaged.
class GameRecordReadError : public std::runtime_error {
public:
    explicit GameRecordReadError(const std::string& what)
        : std::runtime_error("stage-resume record: " + what) {}
};

}  // namespace kx
