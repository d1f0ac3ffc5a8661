// Every sprite and texture that a template or a table names has a generated picture.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "app/GameComposition.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/SceneManager.h"
#include "engine/TemplateRegistry.h"
#include "engine/ui/SpritePictures.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "foundation/resources/ResourceLoader.h"
#include "uikit/buttons/UIButton.h"

namespace kx {
namespace {

std::filesystem::path SourceData() {
    const char* source = std::getenv("KX_SOURCE_DIR");
    return std::filesystem::path(source != nullptr ? source : ".") / "data";
}

void AddName(std::set<std::string>& names, const std::string& name) {
    if (!name.empty()) {
        names.insert(name);
    }
}

// The names under a prototype that are not pictures of the sprite's own atlas.
void CollectFromTemplate(const engine::Node& node, std::set<std::string>& names) {
    for (const auto* sprite : node.GetComponents<engine::ui::UISprite>()) {
        if (sprite->GetSpriteData() == nullptr) {
            AddName(names, sprite->spriteName);
        }
    }
    // A texture without a path is drawn under its node's name.
    for (const auto* texture : node.GetComponents<engine::ui::UITexture>()) {
        AddName(names, texture->texturePath.empty() ? node.GetName() : texture->texturePath);
    }
    for (const auto* button : node.GetComponents<UIButton>()) {
        for (const std::string* name :
             {&button->hoverSprite, &button->pressedSprite, &button->disabledSprite}) {
            AddName(names, *name);
        }
    }
    for (std::size_t i = 0; i < node.GetChildCount(); ++i) {
        CollectFromTemplate(*node.GetChild(i), names);
    }
}

// The values of the string members of the tag tables whose names say they name a sprite or texture.
void CollectFromTables(std::set<std::string>& names) {
    const std::regex member(R"re(<\w*(Sprite|Texture)\$System\.String\$\$>\s*\{"([^"]*)"\})re");
    for (const auto& entry : std::filesystem::directory_iterator(SourceData())) {
        if (entry.path().extension() != ".txt") {
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        const std::string content = text.str();
        for (std::sregex_iterator it(content.begin(), content.end(), member), end; it != end; ++it) {
            AddName(names, (*it)[2]);
        }
    }
}

std::set<std::string> Unpainted(const std::set<std::string>& names) {
    std::set<std::string> unpainted;
    for (const std::string& name : names) {
        if (!engine::ui::SpritePictures::Find(name)) {
            unpainted.insert(name);
        }
    }
    return unpainted;
}

TEST(PictureCoverageTest, EverySpriteAndTextureTheTemplatesAndTablesNameIsPainted) {
    ResourceLoader::Init();
    engine::Engine engine;
    GameComposition::Register({BuildMode::Release, false, "1.2.3"});
    std::set<std::string> names;
    for (const std::string& path : engine::TemplateRegistry::Paths()) {
        if (const engine::Node* prototype = engine::TemplateRegistry::Get(path)) {
            CollectFromTemplate(*prototype, names);
        }
    }
    CollectFromTables(names);
    // Both sources were read: a popup frame from the templates, the highest building from the tables.
    ASSERT_TRUE(names.count("popup_bg")) << "no template names were collected";
    ASSERT_TRUE(names.count("building_020")) << "no table names were collected";

    std::string list;
    for (const std::string& name : Unpainted(names)) {
        list += "\n  \"" + name + "\"";
    }
    EXPECT_TRUE(list.empty()) << "no picture is painted for:" << list;
    EXPECT_EQ(Unpainted({"popup_bg", "no_such_picture"}), std::set<std::string>{"no_such_picture"});

    engine::SceneManager::ClearRegistrations();
    engine::TemplateRegistry::Clear();
}

}  // namespace
}  // namespace kx
