#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/Color.h"
#include "engine/ui/DrawCall.h"
#include "engine/ui/Pivot.h"
#include "engine/ui/UIRect.h"

namespace engine::ui {

class UIPanel;

// What the backends draw for a widget.
enum class DrawKind { None, Sprite, Label, Texture };

// A rectangle of the UI with a depth inside its panel, a colour, a size and a pivot. A plain widget draws
// nothing (a container or a collider's size source); sprites, labels and textures derive from it.
class UIWidget : public Cloneable<UIWidget, UIRect> {
public:
    UIWidget() = default;
    UIWidget(const UIWidget& other);

    int GetDepth() const { return depth_; }
    void SetDepth(int depth) { depth_ = depth; }
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float GetAlpha() const override { return color_.a; }
    void SetAlpha(float alpha) override { color_.a = alpha; }

    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }
    // Negative sizes count as 0.
    virtual void SetWidth(int width);
    virtual void SetHeight(int height);
    void SetDimensions(int width, int height) {
        SetWidth(width);
        SetHeight(height);
    }
    Pivot GetPivot() const { return pivot_; }
    void SetPivot(Pivot pivot) {
        pivot_ = pivot;
        worldCornersStamp_ = 0;
    }

    // The box around the pivot in the node's own space, and the same in world space. The world box is
    // kept until the size, the pivot or the node's world matrix changes.
    Rect GetLocalCorners() const;
    Rect GetWorldCorners() const;
    // The nearest panel on this node or above; none when the widget is in no panel. Kept until a component
    // is added or dies, or the node or one above it moves to another parent.
    UIPanel* GetPanel() const;
    const DrawCall& GetDrawCall() const { return drawCall_; }
    void SetDrawCall(const DrawCall& drawCall) { drawCall_ = drawCall; }

    // Sizes the widget to its content's natural size (sprites: their atlas size).
    virtual void MakePixelPerfect() {}
    virtual DrawKind GetDrawKind() const { return DrawKind::None; }

    // Enabled widgets on active nodes that draw something (not `DrawKind::None`), in the order they were
    // enabled.
    static const std::vector<UIWidget*>& GetDrawableWidgets();
    std::uint64_t GetEnableOrder() const { return enableOrder_; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    Rect GetEdgesInParent() const override;
    void ApplyEdgesInParent(const Rect& edges) override;

private:
    int depth_ = 0;
    Color color_;
    int width_ = 100;
    int height_ = 100;
    Pivot pivot_ = Pivot::Center;
    DrawCall drawCall_;
    std::uint64_t enableOrder_ = 0;
    mutable UIPanel* panel_ = nullptr;
    mutable std::uint64_t panelComponentSetVersion_ = ~std::uint64_t{0};
    mutable std::uint64_t panelHierarchyStamp_ = ~std::uint64_t{0};
    mutable Rect worldCorners_;
    // The world stamp of the node's transform the kept box was made with; 0 for none.
    mutable std::uint64_t worldCornersStamp_ = 0;
};

}  // namespace engine::ui
