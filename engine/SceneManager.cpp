/*
 * Maps scene names to builder functions in one process-wide table and hands loads to the current
 * engine. LoadScene looks the builder up and passes it to the engine, while LoadSceneAsync posts
 * that same call to a queue and reports through the returned operation. The queries read the
 * engine's own scene list and give null, zero or an empty string when no engine is current.
 */
#include "engine/SceneManager.h"

#include <map>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace engine {
namespace {

// Built on first call, so registrations made during static initialisation find it ready. The
// transparent comparison lets a string_view be looked up without making a string.
std::map<std::string, SceneManager::Builder, std::less<>>& Registered() {
    static std::map<std::string, SceneManager::Builder, std::less<>> scenes;
    return scenes;
}

const SceneManager::Builder* FindBuilder(std::string_view name) {
    auto it = Registered().find(name);
    return it == Registered().end() ? nullptr : &it->second;
}

}  // namespace

void SceneManager::RegisterScene(std::string name, Builder builder) {
    // A second registration under a name replaces the first.
    Registered()[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view name) {
    return FindBuilder(name) != nullptr;
}

void SceneManager::ClearRegistrations() {
    Registered().clear();
}

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    Engine* engine = Engine::Current();
    const Builder* builder = FindBuilder(name);
    if (!engine || !builder) {
        Log::Error("cannot load scene \"" + std::string(name) +
                   "\": " + (engine ? "no scene is registered under that name" : "no engine is running"));
        return false;
    }
    // A copy: the builder may register scenes itself.
    Builder build = *builder;
    if (mode == LoadSceneMode::Single) {
        engine->LoadSingle(std::string(name), build);
    } else {
        engine->LoadAdditive(std::string(name), build);
    }
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    auto operation = std::make_shared<AsyncOperation>();
    // An unregistered name fails at once, with nothing posted; the posted call checks again, since
    // registrations can change before it runs.
    if (!IsRegistered(name)) {
        operation->Fail("no scene is registered under the name \"" + std::string(name) + "\"");
        Log::Error("cannot load scene: " + operation->GetError());
        return operation;
    }
    // The name is copied because the view may not outlive this call.
    AsyncQueue::Post([operation, name = std::string(name), mode] {
        if (LoadScene(name, mode)) {
            operation->Complete();
        } else {
            operation->Fail("scene \"" + name + "\" could not be loaded");
        }
    });
    return operation;
}

Scene* SceneManager::GetActiveScene() {
    Engine* engine = Engine::Current();
    return engine ? engine->ActiveScene() : nullptr;
}

std::string SceneManager::GetActiveSceneName() {
    Scene* scene = GetActiveScene();
    return scene ? scene->GetName() : std::string();
}

bool SceneManager::SetActiveScene(Scene* scene) {
    Engine* engine = Engine::Current();
    if (!engine || !scene) {
        return false;
    }
    // The pointer is compared with the loaded scenes before any use, so one that isn't loaded is
    // refused without being read.
    for (const auto& loaded : engine->scenes_) {
        if (loaded.get() == scene) {
            engine->active_ = scene;
            return true;
        }
    }
    return false;
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    Engine* engine = Engine::Current();
    if (!engine) {
        return nullptr;
    }
    // With several scenes of one name, the earliest in the list is returned.
    for (const auto& scene : engine->scenes_) {
        if (scene->GetName() == name) {
            return scene.get();
        }
    }
    return nullptr;
}

std::size_t SceneManager::GetSceneCount() {
    Engine* engine = Engine::Current();
    return engine ? engine->scenes_.size() : 0;
}

Scene* SceneManager::GetSceneAt(std::size_t index) {
    Engine* engine = Engine::Current();
    return engine && index < engine->scenes_.size() ? engine->scenes_[index].get() : nullptr;
}

}  // namespace engine
