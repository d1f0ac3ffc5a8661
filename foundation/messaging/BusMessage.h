#pragma once

#include <cstdint>
#include <memory>

namespace kx {

// Base of every message of the bus. The kind selects the receivers; each kind has one message class,
// which receivers cast to after testing the kind.
class BusMessage {
public:
    explicit BusMessage(int32_t kind) : kind_(kind) {}
    virtual ~BusMessage() = default;

    int32_t Kind() const { return kind_; }

private:
    int32_t kind_;
};

using BusMessagePtr = std::shared_ptr<BusMessage>;

}  // namespace kx
