#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/Asset.h"

namespace engine::ui {

// One picture of an atlas: its pixel box in the atlas image and the borders that a sliced sprite keeps.
struct SpriteData {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
    int borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
};

// A sprite atlas: an image and the named boxes in it. Stored as a JSON file beside its image:
//   {"texture": "UI/Atlas/Common.png",
//    "sprites": {"btn_ok": {"x": 0, "y": 0, "w": 64, "h": 32, "border": [8, 8, 8, 8]}}}
// with the border in the order left, bottom, right, top (optional).
class UIAtlas : public Asset {
public:
    const std::string& GetTexturePath() const { return texturePath_; }
    const SpriteData* GetSprite(const std::string& name) const;
    const std::map<std::string, SpriteData>& GetSprites() const { return sprites_; }

    void SetTexturePath(std::string path) { texturePath_ = std::move(path); }
    void AddSprite(SpriteData sprite);

    // None with `error` naming the file and what is wrong.
    static std::shared_ptr<UIAtlas> Parse(const std::string& text, const std::string& file,
                                          std::string* error);

private:
    std::string texturePath_;
    std::map<std::string, SpriteData> sprites_;
};

}  // namespace engine::ui
