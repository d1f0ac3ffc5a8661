#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "app/core/scenes/KXSceneBaseLoadProcess.h"
#include "app/core/scenes/SceneFramework.h"
#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Ref.h"

namespace kx {

// The single owner of the scene frameworks: maps each scene type to a framework class, keeps the main
// framework and the sub-frameworks, performs every switch through the load process behind the loading
// screen, and drives the frameworks every frame.
class KXSceneFrameworkBaseManager : public engine::Component {
public:
    using FrameworkFactory = std::function<std::unique_ptr<SceneFramework>()>;
    using LoadProcessFactory = std::function<KXSceneBaseLoadProcess*(engine::Node& node)>;

    ~KXSceneFrameworkBaseManager() override;

    // Once: creates the load process on a child node "LoadProcess" and fills the registry. Every time:
    // switches to the start type (with the show animation for the types below InGameData).
    void Initialize(SceneType startType, SceneEnterDataPtr data, const LoadProcessFactory& makeLoadProcess);
    template <class LoadProcess>
    void Initialize(SceneType startType, SceneEnterDataPtr data) {
        Initialize(startType, std::move(data), [](engine::Node& node) -> KXSceneBaseLoadProcess* {
            return node.AddComponent<LoadProcess>();
        });
    }

    // False when the type is registered already.
    bool RegisterFramework(SceneType type, FrameworkFactory factory);
    template <class Framework>
    bool RegisterFramework(SceneType type) {
        return RegisterFramework(type, [] { return std::make_unique<Framework>(); });
    }

    // Starts a switch; false (changing nothing) for the current type unless forced, or for a type
    // without a framework.
    bool NextScene(SceneType type, SceneEnterDataPtr data, bool useDelayLoad, LoadingShowType showType,
                   bool force = false);
    // Appends the framework and initialises it at once, unless one of its scene type is present.
    void AddSubFramework(std::unique_ptr<SceneFramework> framework, SceneEnterDataPtr data);
    bool IsExistSub(SceneType type) const;
    void RemoveSubFramework(SceneType type);
    int GetSubFrameworkCount() const { return static_cast<int>(subFrameworks_.size()); }
    SceneFramework* GetSubFramework(int index) const;

    // True until a load has run to its end, also before the first one.
    bool IsLoading() const;
    float LoadingRate() const;
    SceneFramework* CurrentFramework() const { return current_.get(); }
    KXSceneBaseLoadProcess* GetLoadProcess() const { return loadProcess_.Get(); }

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

protected:
    KXSceneFrameworkBaseManager() = default;
    // Frameworks and loads are run-time state: a copy starts empty.
    KXSceneFrameworkBaseManager(const KXSceneFrameworkBaseManager& other) : Component(other) {}

    virtual engine::Routine OnLoadStart(int total);
    virtual engine::Routine OnLoadFinished();
    virtual void RegisterFrameworks() {}
    virtual void OnInitialized() {}
    virtual void OnAfterUpdate() {}
    virtual void OnAfterLateUpdate() {}
    virtual void OnBeforeRelease() {}

    const std::vector<std::shared_ptr<SceneFramework>>& SubFrameworks() const { return subFrameworks_; }

private:
    engine::Routine SwitchRoutine(SceneEnterDataPtr data, std::shared_ptr<SceneFramework> framework,
                                  bool useDelayLoad, LoadingShowType showType);
    engine::Routine RunStartRoutines();
    engine::Routine RunSceneEnumerator();
    int CollectSubFrameworkLoads();
    // A released framework may still be on the call stack (it asked for the switch) or have routines
    // waiting on this component; it is freed, with those routines, at the start of the next frame.
    void Retire(std::shared_ptr<SceneFramework> framework);
    void FreeRetired();
    void Release();

    std::map<SceneType, FrameworkFactory> registry_;
    std::shared_ptr<SceneFramework> current_;
    std::vector<std::shared_ptr<SceneFramework>> subFrameworks_;
    std::vector<std::shared_ptr<SceneFramework>> loadedInThisSwitch_;
    std::vector<std::shared_ptr<SceneFramework>> retired_;
    engine::Ref<KXSceneBaseLoadProcess> loadProcess_;
    bool initialized_ = false;
    bool released_ = false;
};

}  // namespace kx
