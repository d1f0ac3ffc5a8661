#pragma once

namespace kx {

// The builder of the cheat popup: three tabs of test buttons.
class CheatTemplate {
public:
    static void Register();
};

}  // namespace kx
