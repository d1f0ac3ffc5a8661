/*
 * Runs save-file work when a flag is raised and stores how long it took, measured on the monotonic
 * clock so that a wall-clock change cannot distort it. Awake must come first, as it makes the
 * manager.
 */
#include "tools/debug/LocalDataTest.h"

#include "engine/Application.h"
#include "engine/Clock.h"
#include "foundation/resources/ResourceLoader.h"

namespace kx {

namespace {

template <class Work>
std::chrono::nanoseconds Timed(Work work) {
    const auto start = engine::Clock::Current().MonotonicNow();
    work();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(engine::Clock::Current().MonotonicNow() -
                                                                start);
}

}  // namespace

void LocalDataTest::Awake() {
    ResourceLoader::Init();
    save_ = std::make_unique<LocalSaveManager>();
    save_->Init(std::filesystem::path(engine::Application::GetPersistentDataPath()) / kFolderName);
}

void LocalDataTest::Update() {
    // With both flags set the load goes first and the save waits for the next update.
    if (m_Load) {
        m_Load = false;
        lastLoad_ = Timed([this] { save_->Load(); });
    } else if (m_Save) {
        m_Save = false;
        lastSave_ = Timed([this] {
            // The reset is inside the timed work, so it counts towards the save time.
            save_->ResetData();
            save_->MarkDirty();
            save_->Save();
        });
    }
}

}  // namespace kx
