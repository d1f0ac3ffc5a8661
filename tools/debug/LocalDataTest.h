#pragma once

#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/Component.h"
#include "localserver/save/LocalSaveManager.h"

namespace kx {

// Times the save file: a load, or a save of a fresh account, each when its flag is set. It keeps its
// files in a folder of its own inside the data folder, so the player's save is never touched.
class LocalDataTest : public engine::Cloneable<LocalDataTest> {
public:
    static constexpr const char* kFolderName = "LocalDataTest";

    bool m_Load = false;
    bool m_Save = false;

    LocalDataTest() = default;
    // The save manager belongs to this component: a copy makes its own.
    LocalDataTest(const LocalDataTest& other)
        : Cloneable(other), m_Load(other.m_Load), m_Save(other.m_Save) {}

    std::chrono::nanoseconds LastLoadTime() const { return lastLoad_; }
    std::chrono::nanoseconds LastSaveTime() const { return lastSave_; }
    const LocalSaveManager* SaveManager() const { return save_.get(); }

    void Awake() override;
    void Update() override;

private:
    std::unique_ptr<LocalSaveManager> save_;
    std::chrono::nanoseconds lastLoad_{0};
    std::chrono::nanoseconds lastSave_{0};
};

}  // namespace kx
