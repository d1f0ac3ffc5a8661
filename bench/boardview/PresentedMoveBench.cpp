// One presented move on a 9 x 9 board: the swap, its matches, falls and refills played by the real board
// view and render manager frame by frame until the presentation is idle again, headless with fixed frames.
// The scene runs as the boot sets it up: the game settings published, the effect templates registered and
// finished effects pooled for the next spawn. Beside it, a plain loop that moves and lists the same number of
// sprites per frame, as the reference.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app/core/scenes/LoadFunctionList.h"
#include "app/core/scenes/SceneEnterData.h"
#include "board/BoardCell.h"
#include "boardview/blocks/StageBlockKinds.h"
#include "boardview/views/UIBlockPool.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Node.h"
#include "engine/TemplateRegistry.h"
#include "engine/Time.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "foundation/resources/ResourceCache.h"
#include "foundation/resources/ResourceLoader.h"
#include "foundation/singleton/SingletonHelper.h"
#include "ingame/setup/StageSetupBuilder.h"
#include "ingameui/effects/KXUIEffect.h"
#include "ingameui/effects/UIEffectPool.h"
#include "ingameui/effects/templates/EffectTemplates.h"
#include "ingameui/scene/SceneInGame.h"
#include "tables/records/StageRecords.h"
#include "tables/settings/KXGamePropertyData.h"
#include "tests/ingame/support/PlainStageRound.h"
#include "tests/ingame/support/StageTableFixture.h"
#include "tests/support/AllocationCounter.h"

namespace {

using namespace kx;

constexpr int kSize = 9;
constexpr int kWarmUpMoves = 3;
constexpr int kMaxFramesPerMove = 1200;

class RoutineHost final : public engine::Cloneable<RoutineHost> {};

BlockType ColourAt(int x, int y) {
    // Neighbours differ in a row by one colour step and in a column by two: no line stands at the start.
    return static_cast<BlockType>(static_cast<int>(BlockType::Red) + (x + 2 * y) % 5);
}

// The in-game scene on a 9 x 9 stage, entered as the scene manager enters it.
struct Stage {
    Stage() {
        engine::Application::Reset();
        engine::Time::Reset();
        ResourceLoader::Init();
        ResourceCache::Clear();
        engine::TemplateRegistry::Clear();
        EffectTemplates::Register();
        SingletonHelper<KXGamePropertyData>::SetInstance(&settings);
        root = engine::Node::Create("UI Root");
        root->AddComponent<engine::ui::UIRoot>();
        root->CreateChild("Camera")->AddComponent<engine::ui::UICamera>();
        engine::Node* cache = root->CreateChild("Cache");
        cache->SetActive(false);
        UIBlockPool::Init(cache);
        UIEffectPool::Init(cache);
        host = engine::Node::Create("SceneFrameworkManager")->AddComponent<RoutineHost>();

        KXStageData& stage = tables.AddStage(4001, kSize, kSize);
        for (auto& cell : stage.LayerData->BlockList) {
            cell->BlockType = ColourAt(cell->X, cell->Y);
        }
        test::AddPlainRound(
            stage, kSize, kSize,
            {BlockType::Red, BlockType::Green, BlockType::Purple, BlockType::Yellow, BlockType::Sky},
            {{BlockType::Red, 100000}});
        params.FieldLevel = 1;
        params.PlayerData.PlayerId = IngamePlayerManager::kFirstPlayerId;
        if (!StageSetupBuilder::FillStageSetupByUID(params, 4001)) {
            std::fprintf(stderr, "the benchmark's stage cannot be set up\n");
            std::abort();
        }

        IngameSceneHooks hooks;
        hooks.screenParent = [this] { return root; };
        scene = std::make_unique<SceneInGame>(std::move(hooks));
        auto data = std::make_shared<IngameSceneEnterData>();
        data->StartParams = params;
        scene->Initialize(data);
        LoadFunctionList loads;
        scene->CollectLoads(loads, nullptr);
        for (int i = 0; i < loads.Count(); ++i) {
            const LoadFunctionEntry* entry = loads.GetAt(i);
            host->StartRoutine(entry->Function(entry->Arguments));
            backend.Step(1);
        }
        host->StartRoutine(scene->RunStartRoutine());
        RunToIdle();
    }
    ~Stage() {
        scene->Release();
        scene.reset();
        backend.Step(1);
        KXUIEffect::DeactiveActiveListAll();
        UIEffectPool::Shutdown();
        KXUIEffect::ReleaseActiveListAll();
        UIBlockPool::Release();
        SingletonHelper<KXGamePropertyData>::SetInstance(nullptr);
        ResourceCache::Clear();
        engine::TemplateRegistry::Clear();
    }

    void Frame() {
        scene->Tick();
        backend.Step(1);
        const long before = testsupport::AllocationCount();
        drawList.Build();
        drawListAllocations += testsupport::AllocationCount() - before;
        benchmark::DoNotOptimize(drawList.GetItems().data());
    }
    bool Idle() const {
        return scene->Controller()->Machine()->GetCurrentStateId() == IngameState::InputIdle &&
               !scene->RenderManager().IsBusy();
    }
    int RunToIdle() {
        int frames = 0;
        do {
            Frame();
            ++frames;
        } while (!Idle() && frames < kMaxFramesPerMove);
        return frames;
    }
    // The first swap that lines up three of a colour, found by brute force.
    std::optional<std::pair<BoardPoint, BoardPoint>> FindSwap() const {
        const BoardModel& board = scene->Controller()->Board();
        auto type = [&](int x, int y, BoardPoint a, BoardPoint b) {
            BoardPoint at{x, y};
            if (at == a) {
                at = b;
            } else if (at == b) {
                at = a;
            }
            const BoardCell* cell = board.GetCell(at.X, at.Y);
            return cell != nullptr ? cell->BlockType : BlockType::None;
        };
        auto lines = [&](BoardPoint a, BoardPoint b) {
            for (int y = 0; y < kSize; ++y) {
                for (int x = 0; x < kSize; ++x) {
                    const BlockType t = type(x, y, a, b);
                    if (t < BlockType::Red || t > BlockType::Sky) {
                        continue;
                    }
                    if ((x + 2 < kSize && type(x + 1, y, a, b) == t && type(x + 2, y, a, b) == t) ||
                        (y + 2 < kSize && type(x, y + 1, a, b) == t && type(x, y + 2, a, b) == t)) {
                        return true;
                    }
                }
            }
            return false;
        };
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                for (BoardPoint to : {BoardPoint{x + 1, y}, BoardPoint{x, y + 1}}) {
                    if (to.X < kSize && to.Y < kSize && lines({x, y}, to)) {
                        return std::make_pair(BoardPoint{x, y}, to);
                    }
                }
            }
        }
        return std::nullopt;
    }
    // The swap played from its selection to the settled board; the frames it took.
    int Play(std::pair<BoardPoint, BoardPoint> swap) {
        IngameLogicController& logic = *scene->Controller();
        const std::uint32_t from = logic.Board().GetCell(swap.first.X, swap.first.Y)->BlockId;
        const std::uint32_t to = logic.Board().GetCell(swap.second.X, swap.second.Y)->BlockId;
        logic.InputSelection().SelectSwapSource(from);
        logic.InputSelection().SelectSwapTarget(to);
        Frame();
        return 1 + RunToIdle();
    }
    // One move from the swap to the settled board; the frames it took, 0 when no swap is left.
    int Move() {
        const auto swap = FindSwap();
        return swap ? Play(*swap) : 0;
    }

    engine::Engine engine;
    engine::HeadlessBackend backend{engine, 1.0 / 60.0};
    KXGamePropertyData settings;
    test::StageTableFixture tables;
    IngameStartParams params;
    engine::Node* root = nullptr;
    RoutineHost* host = nullptr;
    std::unique_ptr<SceneInGame> scene;
    engine::ui::UIDrawList drawList;
    long drawListAllocations = 0;
};

int g_spritesPerFrame = 0;

// A new stage after a few moves, so that its pools hold what a move takes.
std::unique_ptr<Stage> WarmStage() {
    auto stage = std::make_unique<Stage>();
    for (int i = 0; i < kWarmUpMoves; ++i) {
        stage->Move();
    }
    return stage;
}

void BM_PresentedMove(benchmark::State& state) {
    auto stage = WarmStage();
    long frames = 0;
    long allocations = 0;
    long moves = 0;
    double seconds = 0;
    long drawListAllocations = 0;
    for (auto _ : state) {
        // The search for a swap stands for the player and is not part of a frame: the per-frame time
        // holds the frames alone, as the reference's does.
        const auto swap = stage->FindSwap();
        if (!swap) {
            state.PauseTiming();
            stage.reset();  // one engine at a time: the old stage's engine goes first
            stage = WarmStage();
            state.ResumeTiming();
            continue;
        }
        const long before = testsupport::AllocationCount();
        const long drawListBefore = stage->drawListAllocations;
        const auto start = std::chrono::steady_clock::now();
        const int taken = stage->Play(*swap);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        allocations += testsupport::AllocationCount() - before;
        drawListAllocations += stage->drawListAllocations - drawListBefore;
        frames += taken;
        ++moves;
    }
    g_spritesPerFrame = static_cast<int>(stage->drawList.GetItems().size());
    state.counters["frames_per_move"] = moves > 0 ? static_cast<double>(frames) / moves : 0;
    state.counters["us_per_frame"] = frames > 0 ? seconds * 1e6 / frames : 0;
    state.counters["allocs_per_move"] = moves > 0 ? static_cast<double>(allocations) / moves : 0;
    state.counters["allocs_per_frame"] = frames > 0 ? static_cast<double>(allocations) / frames : 0;
    // The part of those that building the frame's draw list takes.
    state.counters["drawlist_allocs_per_frame"] =
        frames > 0 ? static_cast<double>(drawListAllocations) / frames : 0;
    state.counters["sprites_drawn"] = g_spritesPerFrame;
}
BENCHMARK(BM_PresentedMove)->Unit(benchmark::kMillisecond);

// What a stage's set-up prepares before its first frame: a block view per cell of the board's window, each
// with a hidden picture of every kind the stage can show, made into an empty pool as for the first stage
// after the boot. The time is the preparation alone; the bytes are what the prepared views hold.
void BM_PrepareViews(benchmark::State& state) {
    Stage stage;
    const StageBlockKinds kinds = StageBlockKinds::Of(stage.scene->Controller()->Board());
    engine::Node* cache = stage.root->CreateChild("Prepared");
    cache->SetActive(false);
    double seconds = 0;
    long bytes = 0;
    for (auto _ : state) {
        UIBlockPool::Release();
        stage.backend.Step(1);  // the released views go at the end of the frame
        UIBlockPool::Init(cache);
        const long before = testsupport::LiveBytes();
        const auto start = std::chrono::steady_clock::now();
        UIBlockPool::PrepareViews(kinds.viewCount, kinds.kinds);
        const auto end = std::chrono::steady_clock::now();
        seconds += std::chrono::duration<double>(end - start).count();
        bytes += testsupport::LiveBytes() - before;
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["views"] = UIBlockPool::Count();
    state.counters["kinds"] = static_cast<double>(kinds.kinds.size());
    state.counters["kib_held"] = iterations > 0 ? static_cast<double>(bytes) / iterations / 1024.0 : 0;
    state.counters["us_per_view"] =
        UIBlockPool::Count() > 0 && iterations > 0 ? seconds * 1e6 / iterations / UIBlockPool::Count() : 0;
}
BENCHMARK(BM_PrepareViews)->UseManualTime()->Unit(benchmark::kMillisecond);

// The reference: as many sprites as the board frame lists, each moved every frame, stepped and listed.
void BM_PlainSpriteFrame(benchmark::State& state) {
    const int count = g_spritesPerFrame > 0 ? g_spritesPerFrame : 2 * kSize * kSize;
    engine::Application::Reset();
    engine::Engine engine;
    engine::HeadlessBackend backend{engine, 1.0 / 60.0};
    engine::Node* root = engine::Node::Create("UI Root");
    root->AddComponent<engine::ui::UIRoot>();
    root->CreateChild("Camera")->AddComponent<engine::ui::UICamera>();
    engine::Node* panel = root->CreateChild("Panel");
    panel->AddComponent<engine::ui::UIPanel>();
    std::vector<engine::Node*> nodes;
    for (int i = 0; i < count; ++i) {
        engine::Node* node = panel->CreateChild("s");
        auto* sprite = node->AddComponent<engine::ui::UISprite>();
        sprite->spriteName = "block";
        sprite->SetDimensions(72, 72);
        sprite->SetDepth(i % 40);
        nodes.push_back(node);
    }
    engine::ui::UIDrawList list;
    int frame = 0;
    const long before = testsupport::AllocationCount();
    for (auto _ : state) {
        ++frame;
        for (int i = 0; i < count; ++i) {
            nodes[static_cast<std::size_t>(i)]->GetTransform().SetLocalPosition(
                {static_cast<float>((i % kSize) * 78 - 312),
                 static_cast<float>((i / kSize) * 78 - 312 + frame % 7), 0});
        }
        backend.Step(1);
        list.Build();
        benchmark::DoNotOptimize(list.GetItems().data());
    }
    state.counters["sprites_drawn"] = static_cast<double>(list.GetItems().size());
    state.counters["allocs_per_frame"] =
        frame > 0 ? static_cast<double>(testsupport::AllocationCount() - before) / frame : 0;
}
BENCHMARK(BM_PlainSpriteFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
