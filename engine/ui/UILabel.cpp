/*
 * Lays out a label's text lazily. Setters store a value and mark the layout dirty; the getters for
 * lines, printed size and final font size call Process, which rebuilds it when dirty. In the two
 * resizing modes Process also writes the printed size back to the widget, so the width or height
 * follows a text change only once Process has run.
 */
#include "engine/ui/UILabel.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void UILabel::SetText(std::string text) {
    if (text != text_) {
        text_ = std::move(text);
        Invalidate();
    }
}

void UILabel::SetFont(std::string font) {
    font_ = std::move(font);
    Invalidate();
}

void UILabel::SetFontSize(int size) {
    // At least 1, so that the shrinking loop in Process runs and builds a layout.
    fontSize_ = std::max(size, 1);
    Invalidate();
}

void UILabel::SetOverflow(Overflow overflow) {
    overflow_ = overflow;
    Invalidate();
}

void UILabel::SetMaxLineCount(int lines) {
    maxLineCount_ = std::max(lines, 0);
    Invalidate();
}

void UILabel::SetSpacingY(int spacing) {
    spacingY_ = spacing;
    Invalidate();
}

void UILabel::SetWidth(int width) {
    UIWidget::SetWidth(width);
    // `resizing_` is set while Process writes the measured size, so that write does not mark the
    // fresh layout dirty again.
    if (!resizing_) {
        Invalidate();
    }
}

void UILabel::SetHeight(int height) {
    UIWidget::SetHeight(height);
    if (!resizing_) {
        Invalidate();
    }
}

namespace {

UILabel::FontResolver& Resolver() {
    // Shared by all labels and built on first use, so a resolver can be installed even during
    // static initialisation.
    static UILabel::FontResolver resolver;
    return resolver;
}

}  // namespace

void UILabel::SetFontResolver(FontResolver resolver) {
    Resolver() = std::move(resolver);
}

std::string UILabel::GetPrintFont() const {
    return Resolver() ? Resolver()(font_) : font_;
}

void UILabel::Process() const {
    if (!dirty_) {
        return;
    }
    dirty_ = false;
    const std::string printFont = GetPrintFont();
    const float width = static_cast<float>(GetWidth());
    const float height = static_cast<float>(GetHeight());
    finalSize_ = fontSize_;
    switch (overflow_) {
        case Overflow::ResizeFreely:
            layout_ = TextLayout::Build(text_, printFont, fontSize_, 0, maxLineCount_, spacingY_);
            break;
        case Overflow::ResizeHeight:
            layout_ = TextLayout::Build(text_, printFont, fontSize_, width, maxLineCount_, spacingY_);
            break;
        case Overflow::ClampContent: {
            layout_ = TextLayout::Build(text_, printFont, fontSize_, width, maxLineCount_, spacingY_);
            const int lineHeight = fontSize_ + spacingY_;
            // The last line needs no spacing below it, hence the added spacing. With height 50,
            // size 16 and spacing 4 this is 54 / 20, so 2 lines fit: they take 36, while 3 would
            // take 56. One line is kept even in a lower box.
            const int fitting = std::max(1, static_cast<int>((height + spacingY_) / std::max(lineHeight, 1)));
            if (static_cast<int>(layout_.lines.size()) > fitting) {
                layout_ = TextLayout::Build(text_, printFont, fontSize_, width, fitting, spacingY_);
            }
            break;
        }
        case Overflow::ShrinkContent:
            // Smaller letters rather than a dropped line or a word cut in two.
            for (; finalSize_ >= 1; --finalSize_) {
                layout_ = TextLayout::Build(text_, printFont, finalSize_, width, maxLineCount_, spacingY_);
                // Size 1 is accepted even if the text still does not fit, so the loop ends with a
                // layout and a final size of at least 1.
                if (finalSize_ == 1 || (layout_.height <= height && layout_.width <= width &&
                                        !layout_.clipped && !layout_.wordBroken)) {
                    break;
                }
            }
            break;
    }
    if (overflow_ == Overflow::ResizeFreely || overflow_ == Overflow::ResizeHeight) {
        auto* self = const_cast<UILabel*>(this);
        self->resizing_ = true;
        if (overflow_ == Overflow::ResizeFreely) {
            // Rounded up so the box is not narrower than the text: 40.2 becomes 41.
            self->UIWidget::SetWidth(static_cast<int>(std::ceil(layout_.width)));
        }
        self->UIWidget::SetHeight(static_cast<int>(std::ceil(layout_.height)));
        self->resizing_ = false;
    }
}

const std::vector<std::string>& UILabel::GetLines() const {
    Process();
    return layout_.lines;
}

Vec2 UILabel::GetPrintedSize() const {
    Process();
    return {layout_.width, layout_.height};
}

int UILabel::GetFinalFontSize() const {
    Process();
    return finalSize_;
}

std::string UILabel::GetProcessedText() const {
    std::string joined;
    for (const std::string& line : GetLines()) {
        // Compares addresses, not text, because a later line may read the same as the first.
        if (&line != &layout_.lines.front()) {
            joined += '\n';
        }
        joined += line;
    }
    return joined;
}

bool UILabel::PrintsWholeText() const {
    Process();
    return !layout_.clipped && !layout_.wordBroken;
}

void UILabel::MakePixelPerfect() {
    const Overflow kept = overflow_;
    // Lays out once without wrapping so the widget takes the printed size, then restores the mode
    // and marks the layout dirty, as it was built for the other mode.
    SetOverflow(Overflow::ResizeFreely);
    Process();
    overflow_ = kept;
    Invalidate();
}

}  // namespace engine::ui
