/*
 * Checks the loader chain, the resource cache in front of it and the loader that turns templates
 * into live components. The fixture rebuilds the chain for each test with two loaders that count
 * their requests, so a test can tell a cache hit from a new load by the count as well as by the
 * result. Time comes from a headless engine in large steps, and the cache clock has to be advanced
 * by hand after each step. Cache, chain and registry are reached through static calls, so the
 * fixture clears them around each test.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/TemplateRegistry.h"
#include "engine/Time.h"
#include "foundation/resources/ResourceCache.h"
#include "foundation/resources/ResourceLoader.h"
#include "foundation/resources/ResourcesFolderLoader.h"
#include "foundation/resources/TemplateLoader.h"

namespace kx {
namespace {

class Marker : public engine::Cloneable<Marker> {};

class Note : public engine::Asset {};

// Serves prototypes and notes it makes itself, and counts every request.
class CountingLoader final : public ResourceLoaderBase {
public:
    explicit CountingLoader(int32_t kind = ResourceLoaderKind::Object) : ResourceLoaderBase(kind) {}

    void UnloadUnused() override {}
    const engine::Node* LoadTemplate(std::string_view path) override {
        // Counted before the path is looked at, so misses add to the total as well.
        ++requests;
        // For an unknown path, operator[] leaves an empty entry whose get() is the null that
        // reports a miss. A known path gets its prototype on the first request and the same
        // pointer afterwards; the loader keeps ownership.
        auto& prototype = prototypes[std::string(path)];
        if (!prototype && path.starts_with("Known/")) {
            prototype = engine::Node::CreatePrototype(std::string(path));
        }
        return prototype.get();
    }
    std::shared_ptr<engine::Asset> LoadAsset(std::string_view path, const AssetRequest& request) override {
        ++requests;
        if (request.type == typeid(Note) && path.starts_with("Known/")) {
            return std::make_shared<Note>();
        }
        return nullptr;
    }

    int requests = 0;
    std::map<std::string, std::unique_ptr<engine::Node>> prototypes;
};

// An Atlas-only loader of another class, which the chain must never ask.
class AtlasOnlyLoader final : public ResourceLoaderBase {
public:
    AtlasOnlyLoader() : ResourceLoaderBase(ResourceLoaderKind::Atlas) {}
    void UnloadUnused() override {}
    const engine::Node* LoadTemplate(std::string_view) override {
        ++requests;
        return nullptr;
    }
    std::shared_ptr<engine::Asset> LoadAsset(std::string_view, const AssetRequest&) override {
        ++requests;
        return nullptr;
    }
    int requests = 0;
};

class ResourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::Reset();
        engine::Resources::Reset();
        engine::TemplateRegistry::Clear();
        ResourceCache::Clear();
        // Init starts a chain that already holds one loader, which makes three with the two below.
        // The atlas loader goes in ahead of the counting one, so a request has to pass it on the
        // way.
        ResourceLoader::Init();
        ResourceLoader::AddLoader(std::make_unique<AtlasOnlyLoader>());
        ResourceLoader::AddLoader(std::make_unique<CountingLoader>());
        // The chain owns both loaders after the moves; these pointers are borrowed and must not be
        // used once the chain is rebuilt.
        counting = ResourceLoader::GetLoader<CountingLoader>();
        atlasOnly = ResourceLoader::GetLoader<AtlasOnlyLoader>();
    }
    void TearDown() override {
        // The cache is emptied before the chain is rebuilt, because CountingLoader owns the
        // prototypes it has handed out as plain pointers.
        ResourceCache::Clear();
        ResourceLoader::Init();
        engine::TemplateRegistry::Clear();
    }
    // Frames of 100 s each; the cache clock moves with each.
    void Play(int frames) {
        for (int i = 0; i < frames; ++i) {
            // The engine frame comes first so that the clock picks up its 100 s; Play(11)
            // therefore adds 1100.
            backend.Step(1);
            ResourceCache::AdvanceClock();
        }
    }

    engine::Engine engine;
    engine::HeadlessBackend backend{engine, 100.0};
    CountingLoader* counting = nullptr;
    AtlasOnlyLoader* atlasOnly = nullptr;
};

TEST_F(ResourceTest, ChainKeepsOneLoaderPerClassAndSkipsAtlasOnlyLoaders) {
    EXPECT_EQ(ResourceLoader::GetLoaderCount(), 3u);
    // Init has already put a loader of this class in the chain, so the count stays at three.
    ResourceLoader::AddLoader(std::make_unique<ResourcesFolderLoader>());
    EXPECT_EQ(ResourceLoader::GetLoaderCount(), 3u);
    EXPECT_EQ(ResourceLoader::GetLoader(3), nullptr);
    EXPECT_EQ(ResourceLoader::Load<engine::Node>("Missing/Thing"), nullptr);
    EXPECT_EQ(ResourceLoader::Load<Note>("Missing/Thing"), nullptr);
    EXPECT_EQ(atlasOnly->requests, 0);
    // One miss for the node and one for the note.
    EXPECT_EQ(counting->requests, 2);
}

// CountingLoader could also serve "Known/Box", so its count of zero shows that the search ended at
// an earlier loader. The equal pointers show that the registry's own prototype is returned, not a
// copy.
TEST_F(ResourceTest, FirstLoaderWithTheAssetWins) {
    engine::TemplateRegistry::Register("Known/Box", [](engine::Node& root) { root.AddComponent<Marker>(); });
    const engine::Node* prototype = ResourceLoader::Load<engine::Node>("Known/Box");
    ASSERT_NE(prototype, nullptr);
    EXPECT_EQ(prototype, engine::TemplateRegistry::Get("Known/Box"));
    EXPECT_EQ(counting->requests, 0);
}

// An entry lives for 1200 cache-seconds from its first load. The hit at 1100 does not renew it, or
// the entry would outlast the sweep at 1200.
TEST_F(ResourceTest, CacheAsksTheLoaderOnceUntilTheEntryIsSwept) {
    ASSERT_NE(ResourceCache::Load<Note>("Known/Note"), nullptr);
    Play(11);  // cache-second 1100
    ASSERT_NE(ResourceCache::Load<Note>("Known/Note"), nullptr);
    EXPECT_EQ(counting->requests, 1);
    ResourceCache::ReleaseExpired();
    EXPECT_TRUE(ResourceCache::Contains("Known/Note"));
    Play(1);  // exactly 1200: expired
    ResourceCache::ReleaseExpired();
    EXPECT_FALSE(ResourceCache::Contains("Known/Note"));
    ASSERT_NE(ResourceCache::Load<Note>("Known/Note"), nullptr);
    EXPECT_EQ(counting->requests, 2);
}

TEST_F(ResourceTest, FrozenTimeDoesNotAgeEntries) {
    ResourceCache::Load<Note>("Known/Note");
    const float before = ResourceCache::GetClock();
    // At scale 0 the 50 frames add nothing, where at scale 1 they would add 5000 and expire the
    // entry. The scale is set back before the checks.
    engine::Time::SetTimeScale(0.0f);
    Play(50);
    engine::Time::SetTimeScale(1.0f);
    EXPECT_FLOAT_EQ(ResourceCache::GetClock(), before);
    ResourceCache::ReleaseExpired();
    EXPECT_TRUE(ResourceCache::Contains("Known/Note"));
}

TEST_F(ResourceTest, MissesAndRefusalsLeaveTheCacheAlone) {
    EXPECT_EQ(ResourceCache::Load<Note>(""), nullptr);
    EXPECT_EQ(ResourceCache::Load<Note>("Missing/Note"), nullptr);
    EXPECT_EQ(ResourceCache::Count(), 0u);

    ResourceCache::Load<Note>("Known/Note");
    Play(1);
    // Offered at 100 for a path stored at 0. Had it replaced the first entry, the expiry would
    // have moved to 1300 and the sweep at 1200 would have left it in place.
    ResourceCacheEntry later;
    later.SetAsset(std::make_shared<Note>(), typeid(Note));
    EXPECT_FALSE(ResourceCache::Add("Known/Note", later));
    Play(11);
    ResourceCache::ReleaseExpired();
    EXPECT_FALSE(ResourceCache::Contains("Known/Note"));  // the first expiry stood
    EXPECT_FALSE(ResourceCache::Remove("Known/Note"));
}

// The loader would make a Note for this path, so the null comes from the cache, which holds a node
// there. The count of one confirms that the loader is not asked again.
TEST_F(ResourceTest, AnotherKindForACachedPathIsRefused) {
    ASSERT_NE(ResourceCache::Load<engine::Node>("Known/Box"), nullptr);
    EXPECT_EQ(ResourceCache::Load<Note>("Known/Box"), nullptr);
    EXPECT_EQ(counting->requests, 1);
}

TEST_F(ResourceTest, TemplateLoaderGivesTheCopysComponent) {
    engine::TemplateRegistry::Register("Prefab/WithMarker",
                                       [](engine::Node& root) { root.AddComponent<Marker>(); });
    engine::TemplateRegistry::Register("Prefab/Plain", [](engine::Node&) {});
    Marker* marker = TemplateLoader::Load<Marker>("Prefab/WithMarker");
    ASSERT_NE(marker, nullptr);
    // The component belongs to a live copy of the template, so changing it leaves the prototype as
    // it was.
    EXPECT_FALSE(marker->GetNode().IsPrototype());
    EXPECT_EQ(TemplateLoader::Load<Marker>("Prefab/Plain"), nullptr);
    EXPECT_EQ(TemplateLoader::Load<Marker>("Prefab/Missing"), nullptr);
}

}  // namespace
}  // namespace kx
