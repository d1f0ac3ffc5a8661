/*
 * Checks the generated pictures pixel by pixel through the painter, then the catalogue and the
 * cache that serve them as atlases. Pictures are compared by silhouette, the mask of pixels with
 * any opacity, or by counting one exact colour. The last tests start from the users of the art:
 * icon names read out of the text tables, and atlas paths asked for by the views, must all lead to
 * an atlas.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "boardview/art/IngameArt.h"
#include "boardview/art/IngameArtCatalog.h"
#include "boardview/art/IngameArtPainter.h"
#include "boardview/art/IngameArtPalette.h"
#include "boardview/views/KXUIBoard.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "foundation/display/UIDisplayUtil.h"
#include "foundation/resources/ResourceCache.h"
#include "foundation/resources/ResourceLoader.h"

namespace kx {
namespace {

constexpr int kSize = IngameArtCatalog::kPictureSize;

// Which pixels of a picture are drawn at all.
std::vector<bool> Silhouette(const std::string& sprite) {
    // One entry per pixel, row by row. Vectors compare element by element, so a std::set of masks
    // keeps equal shapes once and its size counts the distinct ones.
    std::vector<bool> mask;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            mask.push_back(IngameArtPainter::PixelOf(sprite, x, y, kSize).a > 0);
        }
    }
    return mask;
}

int CountColour(const std::string& sprite, engine::ui::Color colour) {
    int count = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const engine::ui::Color c = IngameArtPainter::PixelOf(sprite, x, y, kSize);
            // Pixels with zero alpha are left out, or a clear background whose channels are zero
            // would count as black. The match is exact, so blended shades do not count.
            count += c.a > 0 && c.r == colour.r && c.g == colour.g && c.b == colour.b ? 1 : 0;
        }
    }
    return count;
}

TEST(IngameArtTest, EachColourHasItsOwnColourAndShape) {
    std::set<std::vector<bool>> shapes;
    for (BlockType type :
         {BlockType::Red, BlockType::Green, BlockType::Purple, BlockType::Yellow, BlockType::Sky}) {
        const std::string sprite = UIDisplayUtil::GetBlockSpriteName(type);
        const engine::ui::Color centre = IngameArtPainter::PixelOf(sprite, kSize / 2, kSize / 2, kSize);
        const engine::ui::Color expected = IngameArtPalette::OfBlock(type);
        EXPECT_EQ(centre.r, expected.r) << sprite;
        EXPECT_EQ(centre.g, expected.g) << sprite;
        EXPECT_EQ(centre.b, expected.b) << sprite;
        shapes.insert(Silhouette(sprite));
    }
    EXPECT_EQ(shapes.size(), 5u);
}

TEST(IngameArtTest, ABrickShowsMoreCracksTheFewerHitsItHasLeft) {
    // Cracks are the black pixels: none with 3 hits left, some with 2 and more with 1.
    const int three = CountColour(UIDisplayUtil::GetBrickSpriteName(3), engine::ui::Color::Black());
    const int two = CountColour(UIDisplayUtil::GetBrickSpriteName(2), engine::ui::Color::Black());
    const int one = CountColour(UIDisplayUtil::GetBrickSpriteName(1), engine::ui::Color::Black());
    EXPECT_EQ(three, 0);
    EXPECT_GT(two, three);
    EXPECT_GT(one, two);
}

TEST(IngameArtTest, EveryMergeLevelPrintsADifferentNumber) {
    std::set<std::vector<bool>> numbers;
    for (int level = 1; level <= 20; ++level) {
        const std::string sprite =
            UIDisplayUtil::GetMergeNumberSpriteName(static_cast<VezidErereBlockType>(level));
        ASSERT_FALSE(sprite.empty()) << level;
        // Only the shape goes into the set, so two levels that differ in colour alone would count
        // as one.
        numbers.insert(Silhouette(sprite));
    }
    EXPECT_EQ(numbers.size(), 20u);
}

TEST(IngameArtTest, EverySpriteOfTheCatalogHasAPictureAndABox) {
    for (const IngameArtAtlas& entry : IngameArtCatalog::Atlases()) {
        const auto atlas = IngameArt::Find(entry.Path);
        ASSERT_NE(atlas, nullptr) << entry.Path;
        EXPECT_EQ(atlas->GetSprites().size(), entry.Sprites.size())
            << entry.Path << ": a name is listed twice";
        for (const std::string& sprite : entry.Sprites) {
            const engine::ui::SpriteData* box = atlas->GetSprite(sprite);
            ASSERT_NE(box, nullptr) << sprite;
            EXPECT_EQ(box->width, kSize);
            // Arrows and glows are white on nothing; everything else must draw something.
            int drawn = 0;
            for (bool on : Silhouette(sprite)) {
                drawn += on ? 1 : 0;
            }
            EXPECT_GT(drawn, 0) << sprite;
        }
    }
}

// Every (atlas, sprite) pair of icons the text tables name.
std::vector<std::pair<std::string, std::string>> IconsOfTheTables() {
    std::vector<std::pair<std::string, std::string>> icons;
    const char* source = std::getenv("KX_SOURCE_DIR");
    if (source == nullptr) {
        // An unset variable gives an empty list, which the test below turns into a failure with a
        // hint instead of passing with nothing checked.
        return icons;
    }
    // An IconAtlas value A followed, with only white space between, by an IconSprite value B gives
    // the pair (A, B). The raw string needs its own delimiter because the pattern contains a
    // closing parenthesis followed by a quote, which would end a plain one.
    const std::regex pair(R"re(<IconAtlas[^>]*>\s*\{"([^"]*)"\}\s*<IconSprite[^>]*>\s*\{"([^"]*)"\})re");
    for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(source) / "data")) {
        std::ifstream in(file.path());
        std::stringstream text;
        text << in.rdbuf();
        // The iterators below point into this string, so it has to be a named object that lives
        // through the loop.
        const std::string content = text.str();
        for (std::sregex_iterator it(content.begin(), content.end(), pair), end; it != end; ++it) {
            // An empty atlas means the row shows no icon.
            if ((*it)[1].length() > 0) {
                icons.emplace_back((*it)[1], (*it)[2]);
            }
        }
    }
    return icons;
}

TEST(IngameArtTest, EveryIconTheTablesNameHasAGeneratedPicture) {
    const auto icons = IconsOfTheTables();
    ASSERT_FALSE(icons.empty()) << "KX_SOURCE_DIR names the source folder whose data/ holds the tables";
    for (const auto& [atlasPath, sprite] : icons) {
        const auto atlas = IngameArt::Find(atlasPath);
        ASSERT_NE(atlas, nullptr) << atlasPath;
        EXPECT_NE(atlas->GetSprite(sprite), nullptr) << atlasPath << " / " << sprite;
    }
}

// The atlases the board, the effects and the icon widgets ask the resource cache for.
TEST(IngameArtTest, TheAskedAtlasesLoadThroughTheCacheWithoutAnError) {
    std::vector<std::string> errors;
    // The sink holds a reference to the local list, so it must be taken off before the test
    // returns. Any level other than Info counts as an error here.
    engine::Log::SetSink([&errors](engine::LogLevel level, std::string_view message) {
        if (level != engine::LogLevel::Info) {
            errors.emplace_back(message);
        }
    });
    ResourceLoader::Init();
    IngameArt::Install();
    // Emptied so that each path is loaded afresh and not answered from what an earlier load left
    // behind.
    ResourceCache::Clear();
    for (const std::string& path :
         {UIDisplayUtil::GetBlockAtlasPath(BlockType::Red), UIDisplayUtil::GetBlockAtlasPath(BlockType::None),
          std::string(KXUIBoard::kCellAtlas), std::string(IngameArtCatalog::kItemAtlas),
          std::string(IngameArtCatalog::kSkillAtlas)}) {
        EXPECT_NE(ResourceCache::Load<engine::ui::UIAtlas>(path), nullptr) << path;
    }
    // This runs while the sink is still in place, so a complaint made while clearing fails the
    // test as well.
    ResourceCache::Clear();
    engine::Log::SetSink(nullptr);
    EXPECT_EQ(errors, std::vector<std::string>{});
}

}  // namespace
}  // namespace kx
