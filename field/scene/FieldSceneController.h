#pragma once

#include <any>
#include <cstdint>
#include <vector>

#include "app/core/input/InputEventHandler.h"
#include "app/core/scenes/LoadFunctionList.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "popups/core/data/ItemGetDisplayEntry.h"
#include "tables/records/TableEnums.h"

namespace kx {

class IFieldTutorial;
class KXUIFieldMain;
class SceneFramework;

// One visit of the town map: owns the field screen's use, fills the goods bar when the field loads,
// takes the back key, decides each free frame which prompt to show on entering the field, and runs the
// road from the stage button to the in-game scene.
class FieldSceneController : public InputEventHandler {
public:
    static constexpr const char* kStartIngameLockName = "DelayStartIngame";
    static constexpr const char* kAppEvaluateLockName = "ShowAppEvaluateUI";

    explicit FieldSceneController(SceneFramework& framework) : framework_(framework) {}

    // The stage's winnings (may be empty) wait for the first free frame after the tutorial check.
    bool Initialize(std::vector<ItemGetDisplayEntry> wonEntries = {});
    void OnAddLoadFunctions(LoadFunctionList& loads);
    void SetTutorial(IFieldTutorial* tutorial);
    void ShowField();
    void FrameUpdate();
    void FrameLateUpdate() {}
    void Release();
    bool OnInputEvent(InputEventKind kind) override;
    void EnterStage(FieldListKind kind);

    KXUIFieldMain* GetFieldMain() const { return main_; }
    bool IsEnterFieldReportPending() const { return enterFieldPending_; }

private:
    void UpdateShowContentsAlarmUI(bool& stop);
    void StartStage(int32_t level, bool random);
    engine::Routine DelayStartIngame(std::any startParams);
    engine::Routine DelayShowAppEvaluate();

    SceneFramework& framework_;
    IFieldTutorial* tutorial_ = nullptr;
    KXUIFieldMain* main_ = nullptr;
    std::vector<ItemGetDisplayEntry> wonEntries_;
    bool enterFieldPending_ = true;
    bool appEvaluatePending_ = true;
};

}  // namespace kx
