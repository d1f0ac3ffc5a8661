/*
 * Registers a builder that creates one node with a reporter component. The version line is logged
 * from the component's Start, so registering the scene, or merely naming it, logs nothing.
 */
#include "main/BootScene.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/SceneManager.h"

namespace {

class BootReporter : public engine::Cloneable<BootReporter> {
public:
    void Start() override {
        engine::Log::Info(std::string("kxgame ") + engine::Application::GetVersion() + " running" +
                          (engine::Application::IsToolMode() ? " in tool mode" : ""));
    }
};

}  // namespace

void RegisterBootScene() {
    engine::SceneManager::RegisterScene(
        kBootSceneName, [](engine::Scene&) { engine::Node::Create("Boot")->AddComponent<BootReporter>(); });
}
