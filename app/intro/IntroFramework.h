#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "app/core/flow/IIntroLogin.h"
#include "app/core/input/InputEventHandler.h"
#include "app/core/scenes/SceneFramework.h"

namespace kx {

class LocalSaveManager;

class ServerPacket;

// The scene Intro: reads the save file behind the loading screen, asks for the terms (Korean only) and
// the EU consent, reports a damaged save, logs the player in (creating a guest account first when the save
// holds none) and then resumes an interrupted stage on the first start or enters the field. It never
// declares itself ready: the loading screen stays until the next switch hides it.
class IntroFramework : public SceneFramework, public InputEventHandler, public IIntroLogin {
public:
    static constexpr const char* kSceneName = "05.Scene_Intro";
    static constexpr uint32_t kDataErrorTitleText = 510722;
    // The damage popup says what came back: the last good copy (with its time when known), or nothing.
    static constexpr uint32_t kLastGoodCopyLoadedAtText = 1689602;
    static constexpr uint32_t kNewGameStartedText = 1689858;
    static constexpr uint32_t kLastGoodCopyLoadedText = 1690370;
    static constexpr uint32_t kStageNotResumedText = 1690114;

    IntroFramework();

    void LoginOrCreateAccount() override;
    bool IsFirstStart() const { return firstStart_; }

    void OnLoadProgress(int total, int done) override;
    void OnSceneSetup() override {}
    void OnSceneInitialize(const SceneEnterDataPtr& data) override;
    engine::Routine OnSceneEnumerator() override;
    void OnUpdateAlways() override;
    void OnAddLoadFunctions(LoadFunctionList& loads) override;
    engine::Routine OnStartRoutine() override;
    void OnUpdate() override {}
    void OnLateUpdate() override {}
    void OnRelease() override;
    // The back key is consumed and does nothing while the intro is the top handler.
    bool OnInputEvent(InputEventKind kind) override { return true; }

private:
    engine::Routine LoadSaveData();
    engine::Routine RunStartChecks();
    engine::Routine CheckTerms();
    engine::Routine CheckEUGDPR();
    engine::Routine CheckDataFile();
    static std::string DamagedSaveMessage(const LocalSaveManager& saves);
    void SendLogin();
    void SendCreateAccount();
    void OnLoginResponse(const ServerPacket& response);
    void ResumeLastStage(int32_t fieldLevel, std::span<const uint8_t> bytes);
    void DropDamagedStageRecord(int32_t fieldLevel);
    // The stored record and last stage are dropped and saved.
    void ForgetStoredStage();
    void GoToField();

    int totalLoads_ = 0;
    int doneLoads_ = 0;
    bool firstStart_ = false;
    bool returned_ = false;
    // Shared with popup callbacks that may outlive the framework.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace kx
