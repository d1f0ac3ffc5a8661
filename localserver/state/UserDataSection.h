#pragma once

namespace kx {

// One part of the in-memory player state.
class UserDataSection {
public:
    virtual ~UserDataSection() = default;
    virtual void Init() {}
    virtual void Release() {}
    virtual void Reset() {}
    virtual void Tick() {}

protected:
    UserDataSection() = default;
};

}  // namespace kx
