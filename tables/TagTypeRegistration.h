#pragma once

namespace kx {

// Registers the primitive and record types of the tables once; repeated calls change nothing.
class TagTypeRegistration {
public:
    static void Initialize();
    static void RegisterAll();
};

}  // namespace kx
