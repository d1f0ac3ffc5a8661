#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "tests/engine/ui/support/ScreenPicture.h"

// Whether a label's text is drawn as glyphs or as the boxes a font prints for characters it lacks.
// Header-only because every test folder builds its own executable.
namespace engine::ui::testsupport::glyphs {

// The pixels of a label's box that its text inks, against the box with the label empty.
struct InkMask {
    int width = 0, height = 0;
    std::vector<bool> ink;
    bool At(int x, int y) const { return ink[y * width + x]; }
};

// One glyph shape: a run of inked columns, cut to the rows it inks.
struct Blob {
    int width = 0, height = 0;
    std::vector<bool> ink;
};

struct ScreenBox {
    int x = 0, y = 0, w = 0, h = 0;
};

inline ScreenBox BoxOf(const engine::ui::UILabel& label) {
    const engine::ui::Rect world = label.GetWorldCorners();
    const engine::ui::UICamera* camera = engine::ui::UICamera::GetMain();
    const engine::ui::Vec2 a = camera->WorldToScreen({world.x0, world.y1});
    const engine::ui::Vec2 b = camera->WorldToScreen({world.x1, world.y0});
    return {static_cast<int>(std::min(a.x, b.x)), static_cast<int>(std::min(a.y, b.y)),
            static_cast<int>(std::abs(b.x - a.x)), static_cast<int>(std::abs(b.y - a.y))};
}

inline InkMask InkOf(const ScreenPicture& text, const ScreenPicture& empty, const ScreenBox& box) {
    InkMask mask{box.w, box.h, std::vector<bool>(static_cast<std::size_t>(box.w * box.h))};
    for (int y = 0; y < box.h; ++y) {
        for (int x = 0; x < box.w; ++x) {
            const engine::ui::Color a = text.AtPixel(box.x + x, box.y + y);
            const engine::ui::Color b = empty.AtPixel(box.x + x, box.y + y);
            mask.ink[y * box.w + x] = std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.6f;
        }
    }
    return mask;
}

inline std::vector<Blob> BlobsOf(const InkMask& mask) {
    auto columnInked = [&mask](int x) {
        for (int y = 0; y < mask.height; ++y) {
            if (mask.At(x, y)) {
                return true;
            }
        }
        return false;
    };
    std::vector<Blob> blobs;
    for (int x = 0; x < mask.width;) {
        if (!columnInked(x)) {
            ++x;
            continue;
        }
        const int x0 = x;
        while (x < mask.width && columnInked(x)) {
            ++x;
        }
        int y0 = mask.height, y1 = -1;
        for (int y = 0; y < mask.height; ++y) {
            for (int cx = x0; cx < x; ++cx) {
                if (mask.At(cx, y)) {
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
            }
        }
        Blob blob{x - x0, y1 - y0 + 1, {}};
        for (int y = y0; y <= y1; ++y) {
            for (int cx = x0; cx < x; ++cx) {
                blob.ink.push_back(mask.At(cx, y));
            }
        }
        blobs.push_back(std::move(blob));
    }
    return blobs;
}

// Nearly the same picture: the same size and nine in ten pixels alike.
inline bool SameShape(const Blob& a, const Blob& b) {
    if (a.width != b.width || a.height != b.height) {
        return false;
    }
    std::size_t alike = 0;
    for (std::size_t i = 0; i < a.ink.size(); ++i) {
        alike += a.ink[i] == b.ink[i] ? 1 : 0;
    }
    return alike * 10 >= a.ink.size() * 9;
}

inline std::size_t CodePoints(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The label's text is drawn as glyphs: it inks the screen, and none of its shapes is the box that a
// character without a glyph prints as (the label showing as many such characters is shot for it).
inline void ExpectGlyphsDrawn(engine::ui::UILabel& label, const std::string& shot,
                              const std::function<void()>& step) {
    const std::filesystem::path folder = ScreenPicture::OutputFolder();
    const std::string text = label.GetText();
    const ScreenBox box = BoxOf(label);
    const ScreenPicture drawn = ScreenPicture::Shoot(folder / (shot + ".png"));
    std::string missing;
    for (std::size_t i = 0; i < CodePoints(text); ++i) {
        missing += "\xF4\x8F\xBF\xBD";  // U+10FFFD: no font has it
    }
    label.SetText(missing);
    step();
    const ScreenPicture boxes = ScreenPicture::Shoot(folder / (shot + "-missing.png"));
    label.SetText("");
    step();
    const ScreenPicture empty = ScreenPicture::Shoot(folder / (shot + "-empty.png"));
    label.SetText(text);
    step();
    ASSERT_TRUE(drawn && boxes && empty);

    const std::vector<Blob> missingBoxes = BlobsOf(InkOf(boxes, empty, box));
    ASSERT_FALSE(missingBoxes.empty()) << "a character without a glyph prints a box";
    const std::vector<Blob> glyphs = BlobsOf(InkOf(drawn, empty, box));
    ASSERT_FALSE(glyphs.empty()) << "\"" << text << "\" inks nothing";
    for (const Blob& glyph : glyphs) {
        EXPECT_FALSE(SameShape(glyph, missingBoxes.front()))
            << "\"" << text << "\" shows missing-glyph boxes";
    }
}

}  // namespace engine::ui::testsupport::glyphs
