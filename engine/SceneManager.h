#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/AsyncOperation.h"

namespace engine {

class Scene;

enum class LoadSceneMode {
    // Destroys every top-level node not marked to survive scene loads, then makes the new scene active.
    Single,
    // Adds the scene beside the loaded ones; the active scene stays.
    Additive,
};

// Scenes by name. A scene is registered as a builder that creates its nodes; nodes created while it runs
// belong to the scene being built. Loading runs the builder; the asynchronous form does so in the next
// frame's input phase. Registrations are process-wide; the loaded scenes belong to the running `Engine`.
class SceneManager {
public:
    using Builder = std::function<void(Scene& scene)>;

    static void RegisterScene(std::string name, Builder builder);
    static bool IsRegistered(std::string_view name);
    static void ClearRegistrations();

    // False (logged) for an unregistered name.
    static bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Fails with the name in the error for an unregistered name.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);

    static Scene* GetActiveScene();
    // The active scene's name; empty when none is loaded.
    static std::string GetActiveSceneName();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(std::string_view name);
    // The loaded scenes, without the holder of the nodes that survive scene loads.
    static std::size_t GetSceneCount();
    static Scene* GetSceneAt(std::size_t index);
};

}  // namespace engine
