/*
 * Starts routines on the scene framework manager for work that spans several frames: a return to
 * the intro that waits for a running load, and an input lock that ends after a set time. Both hold
 * a named direct lock meanwhile and look the locker up again after waiting, since it may have gone
 * by then. Nothing starts without a manager.
 */
#include "app/core/flow/GameAppUtil.h"

#include <memory>

#include "app/core/flow/IIntroLogin.h"
#include "app/core/input/KXInputLocker.h"
#include "app/core/scenes/ILoadingScreen.h"
#include "app/core/scenes/KXSceneFrameworkManager.h"
#include "foundation/singleton/SingletonHelper.h"

namespace kx {
namespace {

KXInputLocker* Locker() {
    return SingletonHelper<KXInputLocker>::Instance();
}

engine::Routine QueueNextScene(KXSceneFrameworkManager* manager, LoadingType loadingType, SceneType type,
                               SceneEnterDataPtr data) {
    if (KXInputLocker* locker = Locker()) {
        locker->DirectLock(GameAppUtil::kQueueNextSceneLock);
    }
    while (manager->IsLoading()) {
        co_await engine::WaitEndOfFrame{};
    }
    if (KXInputLocker* locker = Locker()) {
        locker->DirectUnLock(GameAppUtil::kQueueNextSceneLock);
        // Drops locks held under other names too, direct and net, before the scene changes. An
        // owner that releases its name later just gets false back.
        locker->UnLockAll();
    }
    if (ILoadingScreen* screen = ILoadingScreen::Current()) {
        screen->SetLoadingType(loadingType);
    }
    manager->NextScene(type, std::move(data), false, LoadingShowType::ShowAnimation);
}

// The name is taken by value because the routine goes on after the caller has returned, when a
// reference to the caller's string could dangle.
engine::Routine LockFor(std::string lockName, float seconds) {
    if (KXInputLocker* locker = Locker()) {
        locker->DirectLock(lockName);
    }
    co_await engine::WaitSeconds{seconds};
    co_await engine::WaitEndOfFrame{};
    if (KXInputLocker* locker = Locker()) {
        locker->DirectUnLock(lockName);
    }
}

}  // namespace

void GameAppUtil::ReturnToIntro() {
    KXSceneFrameworkManager* manager = SingletonHelper<KXSceneFrameworkManager>::Instance();
    if (manager == nullptr) {
        return;
    }
    if (manager->CurrentSceneType() != SceneType::Intro) {
        manager->StartRoutine(QueueNextScene(manager, LoadingType::Intro, SceneType::Intro,
                                             std::make_shared<IntroSceneEnterData>()));
        return;
    }
    // A current framework that does not implement IIntroLogin casts to null, and the call then
    // does nothing.
    if (auto* intro = dynamic_cast<IIntroLogin*>(manager->CurrentFramework())) {
        intro->LoginOrCreateAccount();
    }
}

void GameAppUtil::LockInputForSeconds(const std::string& lockName, float seconds) {
    if (KXSceneFrameworkManager* manager = SingletonHelper<KXSceneFrameworkManager>::Instance()) {
        manager->StartRoutine(LockFor(lockName, seconds));
    }
}

}  // namespace kx
