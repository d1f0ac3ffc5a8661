/*
 * Walks the active nodes below a path and reports the labels whose text does not fit. Collect
 * gathers the labels with text, and Why puts each through its checks in turn, returning the first
 * reason found or an empty string when the label fits. A label is therefore listed once, even when
 * several checks would fail.
 */
#include "tests/app/support/LabelFit.h"

#include <algorithm>
#include <sstream>

#include "engine/Node.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace kx::testing {
namespace {

// Half a unit of slack for the rounding of boxes to whole units.
constexpr float kSlack = 0.5f;
constexpr float kSmallestShrink = 0.5f;
constexpr int kSmallestReadableSize = 16;

// Starts at the parent, so a sprite on the label's own node does not count. Without a sprite
// above, the picture check is skipped.
const engine::ui::UISprite* PictureUnder(const engine::Node& node) {
    for (const engine::Node* above = node.GetParent(); above != nullptr; above = above->GetParent()) {
        if (const auto* sprite = above->GetComponent<engine::ui::UISprite>()) {
            return sprite;
        }
    }
    return nullptr;
}

bool Inside(const engine::ui::Rect& inner, const engine::ui::Rect& outer) {
    return inner.x0 >= outer.x0 - kSlack && inner.x1 <= outer.x1 + kSlack && inner.y0 >= outer.y0 - kSlack &&
           inner.y1 <= outer.y1 + kSlack;
}

std::string Why(const engine::ui::UILabel& label) {
    using Overflow = engine::ui::UILabel::Overflow;
    if (!label.PrintsWholeText()) {
        return "leaves a line out or cuts a word in two";
    }
    const engine::ui::Vec2 printed = label.GetPrintedSize();
    // Only these two overflow modes are held to the label's width and height; in the others the
    // printed size is not compared with the box.
    const bool boxed =
        label.GetOverflow() == Overflow::ShrinkContent || label.GetOverflow() == Overflow::ClampContent;
    if (boxed && (printed.x > static_cast<float>(label.GetWidth()) + kSlack ||
                  printed.y > static_cast<float>(label.GetHeight()) + kSlack)) {
        std::ostringstream out;
        out << "prints " << printed.x << " x " << printed.y << " in a box of " << label.GetWidth() << " x "
            << label.GetHeight();
        return out.str();
    }
    // Size 40 may shrink to 20, its half. Size 24 may only go to 16, since its half, 12, is below
    // the readable floor. Size 14 starts under that floor, so the outer min makes 14 itself the
    // limit and any shrinking is reported.
    const int smallest =
        std::min(label.GetFontSize(),
                 std::max(kSmallestReadableSize,
                          static_cast<int>(static_cast<float>(label.GetFontSize()) * kSmallestShrink)));
    if (label.GetFinalFontSize() < smallest) {
        return "shrinks from size " + std::to_string(label.GetFontSize()) + " to " +
               std::to_string(label.GetFinalFontSize());
    }
    if (const engine::ui::UISprite* picture = PictureUnder(label.GetNode())) {
        if (!Inside(label.GetWorldCorners(), picture->GetWorldCorners())) {
            return "runs past its picture \"" + picture->GetNode().GetName() + "\"";
        }
    }
    return {};
}

void Collect(const engine::Node& node, const std::string& path, std::vector<std::string>& found) {
    // Hidden labels are not judged, nor is anything below an inactive node.
    if (!node.IsActiveInHierarchy()) {
        return;
    }
    const std::string here = path + "/" + node.GetName();
    if (const auto* label = node.GetComponent<engine::ui::UILabel>()) {
        if (!label->GetText().empty()) {
            const std::string why = Why(*label);
            if (!why.empty()) {
                found.push_back(here + " \"" + label->GetText() + "\" " + why);
            }
        }
    }
    for (std::size_t i = 0; i < node.GetChildCount(); ++i) {
        Collect(*node.GetChild(i), here, found);
    }
}

}  // namespace

std::vector<std::string> LabelsThatDoNotFit(const GameHarness& game, const std::string& path) {
    std::vector<std::string> found;
    if (const engine::Node* node = game.Find(path)) {
        const std::string parent = path.substr(0, path.rfind('/'));
        Collect(*node, parent, found);
    }
    return found;
}

}  // namespace kx::testing
