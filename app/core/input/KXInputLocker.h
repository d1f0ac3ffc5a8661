#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/core/input/InputEventHandler.h"
#include "app/core/input/InputLockNames.h"
#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UICamera.h"
#include "foundation/text/KXUITextTranslation.h"

namespace kx {

// A full-screen overlay on its own UI camera that swallows touches while any named lock is held. A
// direct lock just blocks; a network lock also offers a cancel button after a delay. While any lock is
// held the locker sits on the back-key stack and consumes the back key.
class KXInputLocker : public engine::Cloneable<KXInputLocker>, public InputEventHandler {
public:
    static constexpr const char* TemplatePath = "Prefab/UI/InputLocker";
    static constexpr const char* NodeName = "InputLocker";
    using CancelCallback = std::function<void()>;

    // Template settings.
    int32_t m_CameraMaxDepth = 0;
    int32_t m_CameraMinDepth = 0;
    engine::Ref<engine::ui::UICamera> m_Camera;
    float m_CancelButtonDelayTime = 5.0f;
    engine::Ref<engine::Node> m_NetLockerUIRoot;
    engine::Ref<engine::Node> m_DirectLockerUIRoot;
    engine::Ref<engine::Node> m_BGGroup;
    // Holds the cancel button, whose click calls OnClickCancelNet.
    engine::Ref<engine::Node> m_CancelInputGroup;
    engine::Ref<engine::Node> m_AdsBGGroup;
    std::vector<engine::Ref<KXUITextTranslation>> m_TextTranslationList;

    KXInputLocker() = default;
    // Copies the settings; locks are run-time state and start empty.
    KXInputLocker(const KXInputLocker& other);

    // A live, active copy of the template; none when the template is missing.
    static engine::Node* Create();

    bool DirectLock(const std::string& name);
    bool DirectUnLock(const std::string& name);
    // With a delay of 0 the template's delay applies.
    bool NetLock(const std::string& name, CancelCallback cancel, float cancelDelaySeconds);
    bool NetUnLock(const std::string& name);
    bool UnLockAll();
    void OnClickCancelNet();
    void SetActiveAdsBG(bool active);

    bool IsLocking() const { return IsNetLocking() || IsDirectLocking(); }
    bool IsNetLocking() const { return netLocks_.Total() > 0; }
    bool IsDirectLocking() const { return directLocks_.Total() > 0; }
    bool HasDirectLock() const { return IsDirectLocking(); }
    int32_t GetNetLockTotal() const { return netLocks_.Total(); }
    int32_t GetDirectLockTotal() const { return directLocks_.Total(); }
    const std::string& GetCancellableName() const { return cancellableName_; }
    // The engine's UI camera has no draw depth of its own: the depth goes to the sorting order of the
    // panel on the camera's node, which decides what is drawn and hit on top.
    int32_t GetCameraDepth() const { return cameraDepth_; }

    bool OnInputEvent(InputEventKind kind) override;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void JoinBackKeyStack();
    void LeaveBackKeyStackWhenFree();
    void ShowNetOverlay(bool visible);
    void ShowCancelButton();
    void HideCancelButton();
    void SetCameraDepth(int32_t depth);
    engine::Routine ShowCancelButtonAfter(float seconds);

    InputLockNames netLocks_;
    InputLockNames directLocks_;
    std::string cancellableName_;
    CancelCallback cancelCallback_;
    engine::RoutineHandle cancelRoutine_;
    bool hideCancelPending_ = false;
    int32_t cameraDepth_ = 0;
};

}  // namespace kx
