#pragma once

namespace kx {

// Whether a tutorial is under way; the tutorial manager of the scene implements it.
class ITutorialRunState {
public:
    virtual ~ITutorialRunState() = default;
    virtual bool IsTutorialRunning() const = 0;
};

}  // namespace kx
