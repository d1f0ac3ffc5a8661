/*
 * Holds the tables that say which pictures exist, under which name, in what size, shape, symbol
 * and colour, and grouped into which atlas. Small helper functions turn a table row into a recipe,
 * and the atlas functions collect the rows. The lists are built once, on first use, and then stay
 * unchanged, which lets Find hand out pointers into them. Find builds its own name index from the
 * atlases first and the in-game list second. No pixels are drawn here.
 */
#include "uikit/art/PictureCatalog.h"

#include <map>

#include "uikit/art/BuildingArt.h"
#include "uikit/art/OperatorArt.h"

namespace kx::art {
namespace {

using K = PictureKind;
using S = Symbol;

// A palette shared by all the tables below, so changing one value recolours pictures in several
// atlases: kGreen serves buttons, progress bars, check marks and an effect.
constexpr Color kGreen{0.30f, 0.72f, 0.30f, 1};
constexpr Color kRed{0.88f, 0.30f, 0.26f, 1};
constexpr Color kBlue{0.25f, 0.55f, 0.92f, 1};
constexpr Color kOrange{0.98f, 0.58f, 0.18f, 1};
constexpr Color kPurple{0.58f, 0.36f, 0.86f, 1};
constexpr Color kGold{0.98f, 0.78f, 0.18f, 1};
constexpr Color kTeal{0.18f, 0.66f, 0.70f, 1};
constexpr Color kSkillFlight{0.55f, 0.95f, 1.0f, 1};
constexpr Color kGrey{0.55f, 0.57f, 0.62f, 1};
constexpr Color kSlate{0.36f, 0.45f, 0.60f, 1};
constexpr Color kCream{0.98f, 0.94f, 0.84f, 1};
constexpr Color kPaper{1.0f, 0.98f, 0.94f, 1};
constexpr Color kLemon{1.0f, 0.92f, 0.55f, 1};
// The one colour of this palette that is not opaque: bars that use it let some of the background
// through.
constexpr Color kNight{0.16f, 0.14f, 0.20f, 0.85f};
constexpr Color kWhite{1, 1, 1, 1};
// Mid tones under the white, outlined labels of windows and panels, so every caption reads.
constexpr Color kWindow{0.40f, 0.57f, 0.80f, 1};
constexpr Color kPanelBlue{0.30f, 0.45f, 0.68f, 1};
constexpr Color kHighlightGold{0.93f, 0.66f, 0.20f, 1};
constexpr Color kPanelViolet{0.50f, 0.40f, 0.76f, 1};
constexpr Color kPanelTeal{0.22f, 0.56f, 0.64f, 1};
constexpr Color kBalloon{0.20f, 0.28f, 0.46f, 1};
constexpr Color kSky{0.55f, 0.85f, 1.0f, 1};
constexpr Color kBrick{0.72f, 0.40f, 0.26f, 1};
constexpr Color kBannerStrip{0.27f, 0.24f, 0.20f, 1};

// The base of the other helpers and the only place that fills a recipe by position. The fields are
// in a different order from the parameters, with the sizes and border before the kind, so a change
// to PictureRecipe's field order must be matched here.
PictureRecipe Of(const char* name, K kind, S symbol, Color colour, int width = 128, int height = 128,
                 int border = 0, int variant = 0) {
    return {name, width, height, border, kind, symbol, colour, variant};
}
// Same size and empty border as Icon and Mark, 128 by 128; the three differ only in the kind they
// set.
PictureRecipe Button(const char* name, S symbol, Color colour) {
    return Of(name, K::Button, symbol, colour);
}
PictureRecipe Icon(const char* name, S symbol, Color colour) {
    return Of(name, K::Icon, symbol, colour);
}
// White is the default, used for symbols such as the coin, crystal and heart, for which the tables
// give no colour.
PictureRecipe Mark(const char* name, S symbol, Color colour = kWhite) {
    return Of(name, K::Mark, symbol, colour);
}
// The border of 60 at each end leaves 192 - 2 * 60 = 72 pixels in between to stretch.
PictureRecipe Wide(const char* name, S symbol, Color colour) {
    return Of(name, K::WideButton, symbol, colour, 192, 80, 60);
}
// A pill with its symbol at the left end, beside a caption: as tall as the pause window's toggles, with the
// symbol wholly inside the kept left end.
PictureRecipe SymbolWide(const char* name, S symbol, Color colour) {
    // Its border of 72 is larger than that of Wide because the left end must hold the symbol; the
    // middle is 230 - 2 * 72 = 86 pixels.
    return Of(name, K::WideButton, symbol, colour, 230, 100, 72);
}
// A pill with its symbol in the middle, for a button without a caption. Drawn whole, not in nine parts:
// stretching only its middle would squeeze the symbol to a sliver.
PictureRecipe Centred(const char* name, S symbol, Color colour) {
    // The border of 0 is what has it drawn whole, and variant 1 sets it apart from the other
    // pills, which have variant 0.
    return Of(name, K::WideButton, symbol, colour, 176, 80, 0, 1);
}
// The border of 40 leaves 96 - 2 * 40 = 16 pixels in the middle. The corners of the wooden frame
// have to fit within the border, or they would be stretched with it.
PictureRecipe Frame(const char* name, Color colour) {
    return Of(name, K::Frame, S::None, colour, 96, 96, 40);
}
// Smaller than a Frame, with a border of 24, yet it leaves the same 16 pixels in the middle.
PictureRecipe Panel(const char* name, Color colour) {
    return Of(name, K::Panel, S::None, colour, 64, 64, 24);
}
// The border of 22 is just under half the height of 48, which leaves room for the half-round ends.
PictureRecipe Bar(const char* name, Color colour) {
    return Of(name, K::Bar, S::None, colour, 96, 48, 22);
}
// White and only 16 by 16. A plain strip of another colour goes through Of directly, as
// UI_BannerBG does.
PictureRecipe Plain(const char* name) {
    return Of(name, K::Plain, S::None, kWhite, 16, 16);
}
// The variant matters for cracks, where it is the number of lines; the other effects drawn by
// EffectArt do not read it.
PictureRecipe Effect(const char* name, K kind, Color colour, int variant = 0) {
    return Of(name, kind, S::None, colour, 128, 128, 0, variant);
}

// Pictures of the town, the shop, the loading screen and the bar around the board. Rows of one
// kind that share a colour are told apart by the variant: the three lands use 0 .. 2 and the four
// loading sceneries 0 .. 3.
PictureAtlas Screens() {
    // The names are the keys that Find looks up, exactly as spelt and with case, so renaming a row
    // makes lookups of the old name return null. Logo_Title is given white only because a colour
    // is required; FrameArt draws the title in fixed colours.
    return {"Atlas/Generated/Screens",
            "Generated/Screens.png",
            {
                Button("Field_BtnShop", S::Cart, kOrange),
                Button("Field_BtnDaily", S::Calendar, kRed),
                Button("Field_BtnSetting", S::Gear, kSlate),
                Button("Field_BtnAchievement", S::Trophy, kPurple),
                Button("Field_BtnAdsRemove", S::NoAds, kTeal),
                Button("Field_BtnBuildingBoost", S::Rocket, kBlue),
                Button("Field_BtnUpgrade", S::ArrowUp, kGreen),
                // The tool build's test button, which opens the cheat popup.
                Button("Field_BtnTest", S::Hammer, kGrey),
                // Behind the text the cheat popup's fields take.
                Panel("Cheat_InputField", kBalloon),
                Button("Field_FreeBuilding", S::HousePlus, kGreen),
                Icon("Field_GoldBoost", S::Bolt, kGold),
                Wide("Field_StageNormal", S::None, kGreen),
                Wide("Field_StageHard", S::None, kRed),
                Icon("Field_AlarmMark", S::Exclamation, kRed),
                Bar("Field_FreeBuildingBar", kGreen),
                Bar("Field_FreeBuildingBarBack", kNight),
                Of("Field_Land", K::Land, S::None, kWhite, 128, 128, 0, 0),
                Of("Field_LandBuy", K::Land, S::None, kWhite, 128, 128, 0, 1),
                Of("Field_LandOwned", K::Land, S::None, kWhite, 128, 128, 0, 2),
                Mark("Field_BuildingIndicator", S::ArrowDown, kGold),
                Of("Field_DragTarget", K::Highlight, S::None, kGold, 128, 128),
                Effect("Field_MergeFlash", K::Glow, kWhite),
                Mark("Field_GoldGet", S::Coin),
                Effect("Field_GoldInc", K::Sparkle, kGold),
                Icon("Field_GoldMax", S::Star, kGold),
                Bar("Goods_BG", kNight),
                Mark("Goods_Gold", S::Coin),
                Mark("Goods_Material", S::Crystal),
                Mark("icon_gold", S::Coin),
                Mark("icon_material", S::Crystal),
                Mark("UI_Material", S::Crystal),
                Mark("UI_Lock", S::Lock, kGrey),
                Icon("icon_building", S::House, kBlue),
                Icon("icon_ads_boost", S::Film, kPurple),
                Icon("icon_point_factor", S::Star, kOrange),
                Panel("Shop_ItemFrame", kPanelBlue),
                Panel("Shop_AdsFrame", kPanelViolet),
                Icon("Shop_AdSign", S::Film, kPurple),
                Icon("Shop_BuildingIcon", S::House, kBlue),
                Bar("Loading_BarBack", kNight),
                Bar("Loading_BarFill", kGreen),
                Plain("Loading_Cover"),
                Of("Loading_Town", K::Scenery, S::None, kWhite, 256, 256, 0, 0),
                Of("Loading_Harbour", K::Scenery, S::None, kWhite, 256, 256, 0, 1),
                Of("Loading_Castle", K::Scenery, S::None, kWhite, 256, 256, 0, 2),
                Of("Loading_Shop", K::Scenery, S::None, kWhite, 256, 256, 0, 3),
                Of("Logo_Title", K::Logo, S::None, kWhite, 384, 192),
                Of("stage_start_bg_normal", K::Banner, S::None, kBlue, 384, 128),
                Of("stage_start_bg_hard", K::Banner, S::None, kRed, 384, 128),
                // Behind the ad banner: a plain strip, not a ribbon that reads as an empty title.
                Of("UI_BannerBG", K::Plain, S::None, kBannerStrip, 16, 16),
                Panel("UI_SelectInfoBG", kSlate),
                Icon("UI_SelectCancel", S::None, kRed),
                Icon("UI_GoToFieldButton", S::House, kGreen),
                Icon("UI_RestartButton", S::Retry, kOrange),
                Icon("UI_BuildingInfoButton", S::Info, kBlue),
                Icon("UI_PauseButton", S::Pause, kSlate),
                Wide("UI_SkipButton", S::None, kOrange),
            }};
}

// Pictures of the popup windows. States of one control are separate rows under separate names: the
// sound buttons change both symbol and colour, the toggle changes only its variant, 1 for on and 0
// for off.
PictureAtlas Popups() {
    // Rows and cells share kPanelBlue, and the selected language and today's daily cell share
    // kHighlightGold, so the marked state looks the same in both lists.
    return {"Atlas/Generated/Popups",
            "Generated/Popups.png",
            {
                Frame("popup_bg", kWindow),
                Panel("popup_panel", kPanelBlue),
                Plain("popup_dim"),
                Plain("popup_locker"),
                Of("popup_balloon", K::Balloon, S::None, kBalloon, 192, 96),
                Icon("popup_badge", S::Exclamation, kRed),
                Wide("btn_yes", S::None, kGreen),
                Wide("btn_no", S::None, kRed),
                Icon("btn_close", S::None, kRed),
                Wide("btn_ads", S::None, kPurple),
                Icon("btn_info", S::None, kBlue),
                Wide("btn_link", S::None, kBlue),
                Wide("btn_play", S::None, kGreen),
                Wide("btn_tab", S::None, kOrange),
                Wide("btn_toggle", S::None, kTeal),
                Wide("btn_normal", S::None, kBlue),
                SymbolWide("btn_bgm_on", S::Note, kGreen),
                SymbolWide("btn_bgm_off", S::NoteOff, kGrey),
                SymbolWide("btn_sfx_on", S::Speaker, kGreen),
                SymbolWide("btn_sfx_off", S::SpeakerOff, kGrey),
                Panel("chk_box", kPaper),
                Mark("chk_tick", S::Check, kGreen),
                Bar("progress_bg", kNight),
                Bar("progress_fill", kGreen),
                Panel("language_bg", kPanelBlue),
                Panel("language_bg_selected", kHighlightGold),
                Panel("achievement_row", kPanelBlue),
                Panel("daily_bg", kPanelBlue),
                Panel("daily_bg_today", kHighlightGold),
                Mark("daily_check", S::Check, kGreen),
                Effect("daily_effect", K::Glow, kGold),
                Wide("achievement_progress", S::None, kOrange),
                Wide("achievement_done", S::None, kGreen),
                Panel("shop_cell_simple", kPanelBlue),
                Panel("shop_cell_bundle", kPanelViolet),
                Panel("shop_cell_once", kPanelTeal),
                Of("toggle_on", K::Toggle, S::None, kWhite, 192, 80, 60, 1),
                Of("toggle_off", K::Toggle, S::None, kWhite, 192, 80, 60, 0),
            }};
}

// The fixed pictures come from a table, and the guide's animation frames are then added by a loop,
// one picture for each clip and frame, 5 * 4 = 20 in all.
PictureAtlas Tutorial() {
    // The operator must stay the first row, because the loop below copies it. Its variant 2 * 4 is
    // frame 0 of clip 2, Loop, where the figure stands at full size with open eyes and the arm
    // down.
    PictureAtlas atlas{"Atlas/Generated/Tutorial",
                       "Generated/Tutorial.png",
                       {
                           Of("tutorial_operator", K::Operator, S::None, kWhite, 128, 160, 0, 2 * 4),
                           Of("tutorial_balloon", K::Balloon, S::None, kBalloon, 192, 96),
                           Plain("tutorial_dim"),
                           Plain("tutorial_locker"),
                           Centred("tutorial_skip", S::Skip, kGrey),
                           Panel("tutorial_textbox", kBalloon),
                           Effect("tutorial_operator_bg", K::Glow, kSky),
                           Icon("tutorial_end_alarm", S::Bell, kOrange),
                           Of("Texture/Tutorial/RectangleMask", K::Highlight, S::None, kLemon, 128, 128),
                           Of("Texture/Tutorial/RoundMask", K::Highlight, S::None, kLemon, 128, 128, 0, 1),
                       }};
    // Runs over OperatorArt's own clip list, so a clip added there gets its pictures and names
    // here without a change.
    for (std::size_t clip = 0; clip < OperatorArt::kClips.size(); ++clip) {
        for (int frame = 0; frame < OperatorArt::kFrames; ++frame) {
            // A copy, not a reference: push_back may move the vector's contents, which would leave
            // a reference to the first element dangling.
            PictureRecipe recipe = atlas.Pictures.front();
            // Gives names such as tutorial_operator_Disappear_2. The clip's spelling in kClips is
            // therefore part of the picture's name.
            recipe.name =
                std::string("tutorial_operator_") + OperatorArt::kClips[clip] + "_" + std::to_string(frame);
            // Packs clip and frame into one number: Disappear is clip 3, so its frame 2 becomes 3
            // * 4 + 2 = 14. The 4 stands for kFrames and has to stay equal to it, or numbers of
            // neighbouring clips would overlap.
            recipe.variant = static_cast<int>(clip) * 4 + frame;
            atlas.Pictures.push_back(recipe);
        }
    }
    return atlas;
}

// Pictures for effects over the board and screens. Most rows pair one of EffectArt's shapes with a
// colour, so a new effect often needs just a row here and no drawing code.
PictureAtlas Effects() {
    // The two brick cracks differ only in their line count, 2 and 4, and the ice crack has 3. The
    // white given to fx_win_flourish has no effect, since confetti brings its own colours.
    return {"Atlas/Generated/Effects",
            "Generated/Effects.png",
            {
                Effect("fx_block_burst", K::Burst, kLemon),
                Effect("fx_brick_break", K::Pieces, kBrick),
                Effect("fx_brick_crack1", K::Cracks, Color{0.2f, 0.1f, 0.05f, 0.9f}, 2),
                Effect("fx_brick_crack2", K::Cracks, Color{0.2f, 0.1f, 0.05f, 0.9f}, 4),
                Effect("fx_bubble_hit", K::Ring, kSky),
                Effect("fx_bubble_pop", K::Sparkle, kSky),
                Effect("fx_building_made", K::Sparkle, kGold),
                Effect("fx_cell_flash", K::Flash, kWhite),
                Mark("fx_heart", S::Heart),
                Effect("fx_heart_hit", K::Burst, Color{1.0f, 0.55f, 0.65f, 1}),
                Effect("fx_ice_crack", K::Cracks, Color{0.85f, 0.97f, 1.0f, 0.95f}, 3),
                Mark("fx_level_step", S::Chevrons, kGreen),
                Mark("fx_lightning", S::Bolt, kGold),
                Effect("fx_match_ring", K::Ring, kWhite),
                Effect("fx_merge_block", K::Glow, kOrange),
                Effect("fx_merge_burst", K::Burst, kOrange),
                Effect("fx_merge_flash", K::Flash, Color{1.0f, 0.85f, 0.6f, 1}),
                Effect("fx_mission_glow", K::Glow, kGold),
                Effect("fx_mission_start", K::Sparkle, kWhite),
                Of("fx_shuffle_banner", K::Banner, S::None, kPurple, 384, 128),
                Effect("fx_skill_change", K::Sparkle, kPurple),
                Effect("fx_smoke", K::Smoke, Color{0.8f, 0.8f, 0.82f, 1}),
                Effect("fx_special_made", K::Burst, kGold),
                Effect("fx_swap_trail", K::Trail, kWhite),
                Effect("fx_target_change", K::Ring, kGold),
                Icon("fx_warning", S::Exclamation, kRed),
                Effect("fx_win_flourish", K::Confetti, kWhite),
                Effect("fx_light_sweep", K::Glow, kWhite),
                // A skill's flights read over any block: a bright core in a light colour no block has.
                Effect("fx_skill_flight", K::Burst, kSkillFlight),
                Effect("fx_skill_flight_curve", K::Trail, kSkillFlight),
                Effect("fx_skill_normal", K::Burst, kTeal),
            }};
}

// Builds a new list on each call. It is called for the Icons atlas and for InGamePictures, so the
// two hold equal recipes at different addresses.
std::vector<PictureRecipe> MakeInGamePictures() {
    // Each one-time item uses the same symbol and colour as the skill of the same name and differs
    // only in being an Icon and not a Button. Change such a pair together, or the two will no
    // longer look alike.
    std::vector<PictureRecipe> icons = {
        Mark("gold", S::Coin),
        Mark("material", S::Crystal),
        Icon("reward", S::Gift, kOrange),
        Icon("freebuilding", S::HousePlus, kGreen),
        Icon("item_BlockChangeUpgradeOnce", S::Wand, kPurple),
        Icon("item_BlockDestroyOnce", S::Hammer, kRed),
        Icon("item_BlockExchange", S::Swap, kGreen),
        Icon("item_ShuffleBlockAndBuilding", S::Shuffle, kBlue),
        Button("skill_BlockChangeChip02ToChip04", S::Brush, kTeal),
        Button("skill_BlockChangeRedToChip01", S::DropRed, kCream),
        Button("skill_BlockChangeSkyToChip02", S::DropSky, kCream),
        Button("skill_BlockChangeUpgradeOnce", S::Wand, kPurple),
        Button("skill_BlockChangeUpgradeRandom", S::Dice, kOrange),
        Button("skill_BlockDestroy1And2Building", S::Bomb, kGold),
        Button("skill_BlockDestroyOnce", S::Hammer, kRed),
        Button("skill_BlockExchange", S::Swap, kGreen),
        Button("skill_MoveGravity", S::ArrowDown, kSlate),
        Button("skill_ReverseMoveGravity", S::ArrowUp, kBlue),
        Button("skill_ShuffleBlockAndBuilding", S::Shuffle, kBlue),
        Effect("PossibleSwapGlow", K::Glow, kWhite),
        Mark("PossibleMatchArrow", S::ArrowDown),
        Effect("RadialFlash", K::Burst, kWhite),
        Mark("BlockWing", S::Wings),
        Mark("Bee", S::Bee),
        Mark("LadyBug", S::LadyBug),
    };
    // Follows kGrades, so a higher limit there adds building pictures here.
    for (int grade = 1; grade <= BuildingArt::kGrades; ++grade) {
        const std::string number = std::to_string(grade);
        // The grade travels as the variant. The name is left empty because it is put together in
        // the next statement.
        PictureRecipe recipe = Of("", K::Building, S::None, kWhite, 128, 128, 0, grade);
        // Pads the number to three digits: 7 gives building_007 and 20 gives building_020. This
        // holds up to 999; with four digits the unsigned subtraction would wrap.
        recipe.name = "building_" + std::string(3 - number.size(), '0') + number;
        icons.push_back(recipe);
    }
    return icons;
}

// The in-game pictures once more at full size, for screens that show an icon or building by its name
// alone, larger than the in-game atlases draw it.
PictureAtlas Icons() {
    return {"Atlas/Generated/Icons", "Generated/Icons.png", MakeInGamePictures()};
}

}  // namespace

const std::vector<PictureAtlas>& PictureCatalog::Atlases() {
    // Built on the first call and only once, even when several threads arrive together. The order
    // matters to Find, where the first recipe of a name wins.
    static const std::vector<PictureAtlas> atlases = {Screens(), Popups(), Tutorial(), Effects(), Icons()};
    return atlases;
}

// Refers to a list that lives as long as the program, so callers may keep the reference or
// pointers into it.
const std::vector<PictureRecipe>& PictureCatalog::InGamePictures() {
    static const std::vector<PictureRecipe> icons = MakeInGamePictures();
    return icons;
}

// Looks in all atlases and the in-game list and returns null for an unknown name. The pointer
// belongs to the catalogue's static lists and must not be deleted.
const PictureRecipe* PictureCatalog::Find(std::string_view name) {
    // The comparator std::less<> lets the map be searched with a string_view directly, without
    // building a std::string for each lookup.
    static const std::map<std::string, const PictureRecipe*, std::less<>> index = [] {
        std::map<std::string, const PictureRecipe*, std::less<>> made;
        // Both loops go by reference, since the index stores addresses. Looping over copies would
        // leave pointers to recipes that are gone after each step.
        for (const PictureAtlas& atlas : Atlases()) {
            for (const PictureRecipe& recipe : atlas.Pictures) {
                // emplace leaves an existing entry alone, so a name used twice keeps its first
                // recipe and the later one cannot be found by name.
                made.emplace(recipe.name, &recipe);
            }
        }
        // The Icons atlas already holds all these names, so a lookup of "gold" or "building_007"
        // returns the atlas's recipe and not the one in InGamePictures. Compare such recipes by
        // name, not by address.
        for (const PictureRecipe& recipe : InGamePictures()) {
            made.emplace(recipe.name, &recipe);
        }
        return made;
    }();
    auto found = index.find(name);
    return found == index.end() ? nullptr : found->second;
}

}  // namespace kx::art
