#pragma once

#include <any>
#include <memory>

namespace kx {

// What a switch hands to the next scene's framework. Frameworks test the class they expect with
// `dynamic_cast` and treat any other class as no data of theirs.
class SceneEnterData {
public:
    virtual ~SceneEnterData() = default;
};

using SceneEnterDataPtr = std::shared_ptr<const SceneEnterData>;

// Returning to the intro from another scene; a first start passes no data at all.
class IntroSceneEnterData : public SceneEnterData {};

// Switches to the field.
class DefaultSceneEnterData : public SceneEnterData {};

// Starting or resuming a stage. The start parameters are the in-game layer's `IngameStartParams`; that
// layer sits above this one, so the record is carried opaquely and read back with
// `std::any_cast<IngameStartParams>(&StartParams)`.
class IngameSceneEnterData : public SceneEnterData {
public:
    std::any StartParams;
    // Started from the field: the in-game scene plays its field-to-stage background transition.
    bool FromField = false;
};

}  // namespace kx
