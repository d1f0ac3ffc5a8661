#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Color.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UIWidget.h"

namespace engine::ui {

// Text in a font (resources path of a TrueType file; empty: the default font) at a size, with an
// optional top-to-bottom gradient and a shadow or outline. How the text meets the widget's box:
//   ShrinkContent  wraps at the width and shrinks the font until the whole text fits the box, no word
//                  of a spaced script cut in two
//   ClampContent   wraps at the width and drops the lines that do not fit the height
//   ResizeFreely   no wrapping; the widget takes the printed size
//   ResizeHeight   wraps at the width; the widget's height becomes the printed height
class UILabel : public Cloneable<UILabel, UIWidget> {
public:
    enum class Overflow { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };
    enum class Alignment { Left, Center, Right };
    enum class Effect { None, Shadow, Outline, Outline8 };

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    const std::string& GetFont() const { return font_; }
    void SetFont(std::string font);
    // The font file the label prints with. A name that several labels share (a font the game swaps per
    // language) goes through the resolver the game installs; without one the label's own font is used.
    using FontResolver = std::function<std::string(std::string_view font)>;
    static void SetFontResolver(FontResolver resolver);
    std::string GetPrintFont() const;
    int GetFontSize() const { return fontSize_; }
    void SetFontSize(int size);
    Overflow GetOverflow() const { return overflow_; }
    void SetOverflow(Overflow overflow);
    int GetMaxLineCount() const { return maxLineCount_; }
    void SetMaxLineCount(int lines);
    int GetSpacingY() const { return spacingY_; }
    void SetSpacingY(int spacing);
    void SetWidth(int width) override;
    void SetHeight(int height) override;

    Alignment alignment = Alignment::Center;
    Effect effectStyle = Effect::None;
    Color effectColor = Color::Black();
    Vec2 effectDistance{1, 1};
    bool applyGradient = false;
    Color gradientTop = Color::White();
    Color gradientBottom{0.7f, 0.7f, 0.7f, 1};

    // The lines as printed, the size they take, and the font size used (smaller when shrunk).
    const std::vector<std::string>& GetLines() const;
    Vec2 GetPrintedSize() const;
    int GetFinalFontSize() const;
    // The printed lines joined by line breaks.
    std::string GetProcessedText() const;
    // False when the printed lines leave a line out or cut a word of a spaced script in two.
    bool PrintsWholeText() const;

    DrawKind GetDrawKind() const override { return DrawKind::Label; }
    void MakePixelPerfect() override;

private:
    void Invalidate() { dirty_ = true; }
    void Process() const;

    std::string text_;
    std::string font_;
    int fontSize_ = 16;
    Overflow overflow_ = Overflow::ShrinkContent;
    int maxLineCount_ = 0;
    int spacingY_ = 0;
    bool resizing_ = false;
    mutable bool dirty_ = true;
    mutable TextLayout layout_;
    mutable int finalSize_ = 16;
};

}  // namespace engine::ui
