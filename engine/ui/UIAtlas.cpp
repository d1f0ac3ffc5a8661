/*
 * Builds an atlas from JSON text and finds its sprites by name. Parse checks each part before
 * reading it and stops at the first problem, so the caller gets either a finished atlas or null
 * with `error` filled in. Sprites go in through AddSprite, the same way as for an atlas put
 * together by hand.
 */
#include "engine/ui/UIAtlas.h"

#include <nlohmann/json.hpp>

namespace engine::ui {

const SpriteData* UIAtlas::GetSprite(const std::string& name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

void UIAtlas::AddSprite(SpriteData sprite) {
    // Copied out first, since the sprite itself is moved from in the next statement. A second
    // sprite of the same name replaces the first.
    std::string name = sprite.name;
    sprites_[std::move(name)] = std::move(sprite);
}

std::shared_ptr<UIAtlas> UIAtlas::Parse(const std::string& text, const std::string& file,
                                        std::string* error) {
    auto fail = [&](const std::string& what) {
        *error = "atlas \"" + file + "\": " + what;
        return nullptr;
    };
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // test catches.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        return fail("not a JSON object");
    }
    if (!json.contains("texture") || !json["texture"].is_string()) {
        return fail("\"texture\" must be a string");
    }
    auto atlas = std::make_shared<UIAtlas>();
    atlas->texturePath_ = json["texture"].get<std::string>();
    // An atlas without sprites is valid and stays empty.
    if (!json.contains("sprites")) {
        return atlas;
    }
    if (!json["sprites"].is_object()) {
        return fail("\"sprites\" must be an object");
    }
    for (const auto& [name, value] : json["sprites"].items()) {
        SpriteData sprite{name};
        for (const char* key : {"x", "y", "w", "h"}) {
            // A value such as 1.0 is refused, as it is stored as a float.
            if (!value.contains(key) || !value[key].is_number_integer()) {
                return fail("sprite \"" + name + "\" needs an integer \"" + key + "\"");
            }
        }
        sprite.x = value["x"];
        sprite.y = value["y"];
        sprite.width = value["w"];
        sprite.height = value["h"];
        if (value.contains("border")) {
            const auto& border = value["border"];
            if (!border.is_array() || border.size() != 4) {
                return fail("sprite \"" + name + "\" border must be four integers");
            }
            sprite.borderLeft = border[0];
            sprite.borderBottom = border[1];
            sprite.borderRight = border[2];
            sprite.borderTop = border[3];
        }
        // Zero sizes pass.
        if (sprite.width < 0 || sprite.height < 0) {
            return fail("sprite \"" + name + "\" has a negative size");
        }
        atlas->AddSprite(std::move(sprite));
    }
    return atlas;
}

}  // namespace engine::ui
