/*
 * Lays a stack of three sprites over each hole of the board and keeps them looking like the layers
 * they copy. Bind must come first, since Show does nothing without a panel. Show places and sizes
 * the covers and copies the two board layers' pictures; Refresh then follows colours and
 * visibility, and the backdrop's picture too. Covers are made on demand and kept, and the first
 * shown_ entries of covers_ are the ones in use.
 */
#include "boardview/views/BoardHoleCovers.h"

#include "boardview/art/IngameArtCatalog.h"
#include "boardview/views/BlockViewArt.h"
#include "engine/Node.h"

namespace kx {
namespace {

// Until the first refresh copies the real pictures.
constexpr const char* kPlainSprite = "White_All";

void CopyPicture(engine::ui::UISprite& cover, const engine::ui::UISprite* layer) {
    if (layer != nullptr) {
        cover.atlas = layer->atlas;
        cover.spriteName = layer->spriteName;
    }
}

// A cover hangs under another node than its layer, so a hidden ancestor of the layer would not
// hide it; the layer's whole hierarchy is asked instead. A null layer switches the cover off.
void CopyLook(engine::ui::UISprite& cover, const engine::ui::UISprite* layer) {
    const bool shown = layer != nullptr && layer->IsEnabled() && layer->GetNode().IsActiveInHierarchy();
    cover.SetEnabled(shown);
    if (shown) {
        cover.SetColor(layer->GetColor());
    }
}

}  // namespace

void BoardHoleCovers::Bind(engine::ui::UIPanel* panel, engine::ui::UISprite* lowerLayer,
                           engine::ui::UISprite* upperLayer) {
    panel_ = panel;
    lowerLayer_ = lowerLayer;
    upperLayer_ = upperLayer;
}

// Grows the list by one at most, so indexes must be asked for in rising order from 0, as Show
// does. The returned reference is good until the next call, whose push_back may move the covers.
BoardHoleCovers::Cover& BoardHoleCovers::Take(std::size_t index) {
    if (index < covers_.size()) {
        return covers_[index];
    }
    engine::Node* node = panel_->GetNode().CreateChild("HoleCover");
    Cover cover;
    cover.node = node;
    cover.backdrop =
        BlockViewArt::AddSprite(*node, "Backdrop", IngameArtCatalog::kCellAtlas, kPlainSprite, 0, 1);
    cover.lower = BlockViewArt::AddSprite(*node, "Lower", IngameArtCatalog::kCellAtlas, kPlainSprite, 1, 1);
    cover.upper = BlockViewArt::AddSprite(*node, "Upper", IngameArtCatalog::kCellAtlas, kPlainSprite, 2, 1);
    covers_.push_back(cover);
    return covers_.back();
}

void BoardHoleCovers::Show(const std::vector<engine::Vec3>& holeCentres, float cellWidth, float cellHeight,
                           float inset) {
    if (!panel_) {
        return;
    }
    // The inset comes off both sides and the fraction is cut: a cell 78 wide with an inset of 1.5
    // gives 75.
    const int width = static_cast<int>(cellWidth - 2 * inset);
    const int height = static_cast<int>(cellHeight - 2 * inset);
    for (std::size_t i = 0; i < holeCentres.size(); ++i) {
        Cover& cover = Take(i);
        cover.node->GetTransform().SetLocalPosition(holeCentres[i]);
        for (const auto& sprite : {cover.backdrop, cover.lower, cover.upper}) {
            sprite->SetDimensions(width, height);
        }
        CopyPicture(*cover.lower, lowerLayer_.Get());
        CopyPicture(*cover.upper, upperLayer_.Get());
        cover.node->SetActive(belowCeiling_);
    }
    for (std::size_t i = holeCentres.size(); i < covers_.size(); ++i) {
        covers_[i].node->SetActive(false);
    }
    // Set before Refresh, which returns at once while the count is 0.
    shown_ = static_cast<int>(holeCentres.size());
    Refresh();
}

void BoardHoleCovers::Hide() {
    for (const Cover& cover : covers_) {
        if (cover.node) {
            cover.node->SetActive(false);
        }
    }
    shown_ = 0;
}

void BoardHoleCovers::SetDepth(int depth, int ceiling) {
    if (engine::ui::UIPanel* panel = panel_.Get()) {
        panel->SetDepth(depth);
    }
    // At the ceiling itself the covers are hidden too: with a ceiling of 95, depth 94 shows them
    // and 95 does not.
    belowCeiling_ = depth < ceiling;
    for (int i = 0; i < shown_; ++i) {
        covers_[static_cast<std::size_t>(i)].node->SetActive(belowCeiling_);
    }
}

void BoardHoleCovers::Refresh() {
    if (shown_ == 0 || !belowCeiling_) {
        return;
    }
    // Calling an empty std::function throws, so having no backdrop source counts as having no
    // backdrop.
    const engine::ui::UISprite* behind = backdrop_ ? backdrop_() : nullptr;
    for (int i = 0; i < shown_; ++i) {
        Cover& cover = covers_[static_cast<std::size_t>(i)];
        // The same picture each frame: the copy reuses the name's room and allocates nothing.
        CopyPicture(*cover.backdrop, behind);
        CopyLook(*cover.backdrop, behind);
        CopyLook(*cover.lower, lowerLayer_.Get());
        CopyLook(*cover.upper, upperLayer_.Get());
    }
}

}  // namespace kx
