/*
 * Gives the sound tests a complete small world: an engine, an audio backend that records what is
 * played, a sound table held in memory and a live sound manager. Rows go into the table and their
 * clips straight into the resource cache, so that the manager finds both without loading files. A
 * test then plays something, steps frames and reads the record. Fixtures derived from it must call
 * its SetUp before they add clips or use the manager.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioBackend.h"
#include "foundation/resources/ResourceCache.h"
#include "foundation/singleton/SingletonHelper.h"
#include "foundation/sound/ISoundTable.h"
#include "foundation/sound/KXSoundManager.h"

namespace kx {

class FakeSoundTable : public ISoundTable {
public:
    std::shared_ptr<SoundRow> GetDataByUID(uint32_t uid) const override {
        const auto found = rows.find(uid);
        // An unknown id gives null, which lets tests cover sounds that have no row.
        return found == rows.end() ? nullptr : found->second;
    }
    std::map<uint32_t, std::shared_ptr<SoundRow>> rows;
};

// A headless engine at four frames a second with the recording audio backend, clips in the resource
// cache and a sound manager.
class SoundFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The recording backend goes in before the manager, which makes its audio sources when it
        // is created.
        engine::audio::AudioBackend::Install(audio);
        SingletonHelper<KXSoundManager>::CreateComponent("SoundManager", true);
        manager = SingletonHelper<KXSoundManager>::Instance();
        // The table is a member of the fixture, so the helper borrows it and TearDown clears the
        // pointer before the member goes away.
        SingletonHelper<ISoundTable>::SetInstance(&table);
    }
    void TearDown() override {
        SingletonHelper<ISoundTable>::ClearInstance();
        SingletonHelper<KXSoundManager>::Destroy();
        ResourceCache::Clear();
        engine::audio::AudioBackend::Install(std::make_shared<engine::audio::NullAudioBackend>());
    }

    // A clip at the path, lasting `length` seconds (0: until stopped).
    std::shared_ptr<engine::audio::AudioClip> AddClip(const std::string& path, float length = 0) {
        auto clip = std::make_shared<engine::audio::AudioClip>();
        clip->SetPath(path);
        clip->SetLength(length);
        ResourceCacheEntry entry;
        entry.SetAsset(clip, typeid(engine::audio::AudioClip));
        // A path that is already cached keeps its first clip, as Add refuses a second one. Calling
        // AddRow twice with one id therefore replaces the row but not the clip or its length.
        ResourceCache::Add(path, std::move(entry));
        return clip;
    }
    // A row with its clip "Sound/<id>".
    std::shared_ptr<SoundRow> AddRow(uint32_t id, SoundType type, float volume = 1.0f, float length = 0) {
        auto row = std::make_shared<SoundRow>();
        row->UID = id;
        row->SoundType = type;
        row->SoundClip = "Sound/" + std::to_string(id);
        row->Volume = volume;
        AddClip(row->SoundClip, length);
        // Row and table share one object, so a change made through either is seen by both.
        table.rows[id] = row;
        return row;
    }
    size_t PlayedCount() const { return audio->GetPlayed().size(); }
    // Needs at least one recorded sound, as there is no last element in an empty list.
    const engine::audio::NullAudioBackend::Played& LastPlayed() const { return audio->GetPlayed().back(); }
    void Step(int frames = 1) { backend.Step(frames); }

    engine::Engine engine;
    engine::HeadlessBackend backend{engine, 0.25};
    std::shared_ptr<engine::audio::NullAudioBackend> audio =
        std::make_shared<engine::audio::NullAudioBackend>();
    FakeSoundTable table;
    KXSoundManager* manager = nullptr;
};

}  // namespace kx
