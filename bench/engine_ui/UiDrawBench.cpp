// One UI frame of 2,000 sprites and 200 labels: built headless, drawn by the SDL2 software renderer,
// and beside them a plain SDL_RenderCopy loop over the same boxes as the reference.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Node.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/sdl/PlaceholderImage.h"
#include "engine/ui/sdl/SdlFonts.h"
#include "engine/ui/sdl/SdlUiRenderer.h"

namespace {

using namespace engine;
using namespace engine::ui;

// Times a UI frame at three levels so that their costs can be told apart. Scene builds the node
// tree once and steps it through a headless backend. BM_HeadlessFrame adds only the building of a
// draw list, while BM_SdlSoftwareFrame also draws into the memory surface owned by SoftwareTarget.
// BM_PlainRenderCopy leaves the engine's frame out and copies ready textures at positions from the
// same Spot function.
constexpr int kSprites = 2000;
constexpr int kLabels = 200;
constexpr int kWidth = 720;
constexpr int kHeight = 1280;

// Deterministic scatter over the screen, in UI units around the centre.
Vec3 Spot(int i) {
    // x runs from -340 to 339 and y from -620 to 619, so a 40 x 40 box centred there stays inside
    // 720 x 1280. For i = 10, 970 % 680 - 340 gives x = -50 and 610 - 620 gives y = -10.
    return {static_cast<float>((i * 97) % 680 - 340), static_cast<float>((i * 61) % 1240 - 620), 0};
}

// engine and backend are initialised before the constructor body runs, though they are declared
// below it, so the nodes are made while an engine exists. The step at the end keeps the first
// frame over the new nodes out of the timings.
struct Scene {
    Scene() {
        Application::Reset();
        Node* root = Node::Create("UI Root");
        root->AddComponent<UIRoot>();
        root->CreateChild("Camera")->AddComponent<UICamera>();
        Node* panel = root->CreateChild("Panel");
        panel->AddComponent<UIPanel>();
        for (int i = 0; i < kSprites; ++i) {
            Node* node = panel->CreateChild("s");
            node->GetTransform().SetLocalPosition(Spot(i));
            auto* sprite = node->AddComponent<UISprite>();
            sprite->spriteName = "block" + std::to_string(i % 8);
            sprite->SetDimensions(40, 40);
            // Since 16 is a multiple of 8, all sprites at one depth share a name: depths 3 and 11
            // both hold only block3.
            sprite->SetDepth(i % 16);
        }
        for (int i = 0; i < kLabels; ++i) {
            Node* node = panel->CreateChild("l");
            // Label 0 uses Spot(3) and label 199 uses Spot(1396), so every label shares its centre
            // with a sprite.
            node->GetTransform().SetLocalPosition(Spot(i * 7 + 3));
            auto* label = node->AddComponent<UILabel>();
            label->SetDimensions(120, 30);
            label->SetFontSize(20);
            label->SetText("Score " + std::to_string(i * 10));
            label->SetDepth(20);
        }
        backend.Step();
    }
    Engine engine;
    HeadlessBackend backend{engine, 1.0 / 60.0};
};

// The renderer draws into the surface without owning it, so the destructor must destroy the
// renderer first and free the surface after it.
struct SoftwareTarget {
    SoftwareTarget() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
    }
    ~SoftwareTarget() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    SDL_Surface* surface;
    SDL_Renderer* renderer;
};

void BM_HeadlessFrame(benchmark::State& state) {
    Scene scene;
    UIDrawList list;
    for (auto _ : state) {
        scene.backend.Step();
        list.Build();
        benchmark::DoNotOptimize(list.GetItems().data());
    }
    state.counters["drawn"] = static_cast<double>(list.GetItems().size());
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMillisecond);

void BM_SdlSoftwareFrame(benchmark::State& state) {
    Scene scene;
    SoftwareTarget target;
    UIRoot::SetScreenSizeOverride(kWidth, kHeight);
    // Declared after target, so it is destroyed while target.renderer still exists.
    sdl::SdlUiRenderer ui(target.renderer);
    for (auto _ : state) {
        scene.backend.Step();
        SDL_RenderClear(target.renderer);
        ui.Draw();
        // SDL may queue draw commands; flushing makes their work fall inside the timed iteration.
        SDL_RenderFlush(target.renderer);
    }
    // The override is set through a static call and would otherwise outlast this benchmark.
    UIRoot::SetScreenSizeOverride(0, 0);
}
BENCHMARK(BM_SdlSoftwareFrame)->Unit(benchmark::kMillisecond);

// The same boxes copied straight from prepared textures: the floor any UI drawing stands on.
void BM_PlainRenderCopy(benchmark::State& state) {
    SoftwareTarget target;
    sdl::SdlFonts fonts;
    std::vector<SDL_Texture*> pictures;
    for (int i = 0; i < 8; ++i) {
        SDL_Surface* surface = sdl::PlaceholderImage::Create("block" + std::to_string(i), fonts);
        pictures.push_back(SDL_CreateTextureFromSurface(target.renderer, surface));
        SDL_SetTextureBlendMode(pictures.back(), SDL_BLENDMODE_BLEND);
        // The texture has its own copy of the pixels, so the surface can go at once.
        SDL_FreeSurface(surface);
    }
    SDL_Surface* textSurface = sdl::PlaceholderImage::Create("", fonts);
    SDL_Texture* text = SDL_CreateTextureFromSurface(target.renderer, textSurface);
    SDL_SetTextureBlendMode(text, SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(textSurface);
    for (auto _ : state) {
        SDL_RenderClear(target.renderer);
        for (int i = 0; i < kSprites; ++i) {
            const Vec3 p = Spot(i);
            // UI y grows upwards from the centre, SDL y downwards from the top left corner. Sprite
            // 0 at (-340, -620) gets x = 360 - 340 - 20 = 0 and y = 640 + 620 - 20 = 1240, the
            // bottom left corner.
            const SDL_FRect box{kWidth / 2.0f + p.x - 20, kHeight / 2.0f - p.y - 20, 40, 40};
            SDL_RenderCopyF(target.renderer, pictures[static_cast<std::size_t>(i % 8)], nullptr, &box);
        }
        for (int i = 0; i < kLabels; ++i) {
            const Vec3 p = Spot(i * 7 + 3);
            const SDL_FRect box{kWidth / 2.0f + p.x - 45, kHeight / 2.0f - p.y - 12, 90, 24};
            SDL_RenderCopyF(target.renderer, text, nullptr, &box);
        }
        SDL_RenderFlush(target.renderer);
    }
    // Textures belong to the renderer, so they must be destroyed before target's destructor runs.
    for (SDL_Texture* texture : pictures) {
        SDL_DestroyTexture(texture);
    }
    SDL_DestroyTexture(text);
}
BENCHMARK(BM_PlainRenderCopy)->Unit(benchmark::kMillisecond);

}  // namespace
