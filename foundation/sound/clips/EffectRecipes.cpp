/*
 * Describes short sound effects as lists of synthesizer tones and finds them by name. EffectRecipe
 * searches one table for the name and runs the function stored there, which puts the tones
 * together from small building blocks such as chimes, pops, clicks and whooshes. EffectNames lists
 * the same table's names in the same order. Start times count from the beginning of the effect and
 * nothing shifts them afterwards, so each recipe places its own layers, and many overlap them on
 * purpose to join the parts into one sound.
 */
#include "foundation/sound/clips/EffectRecipes.h"

#include <functional>

namespace kx::clips {

namespace {

using engine::audio::synth::KeyHz;
using engine::audio::synth::Partial;
using engine::audio::synth::Shape;
using engine::audio::synth::Tone;
using Tones = std::vector<Tone>;

// A struck bar: a clear pitch with a soft octave and twelfth that fade first.
Tone Chime(float at, int key, float length, float gain) {
    return {.shape = Shape::Sine,
            .at = at,
            .length = length,
            .fromHz = KeyHz(key),
            .gain = gain,
            .attack = 0.002f,
            .decay = 7.0f,
            .partials = {{2.0f, 0.35f, 6.0f}, {3.0f, 0.12f, 12.0f}}};
}

// Glass: high, with the uneven overtones of a struck glass that die fast.
Tone Glass(float at, float hz, float gain) {
    // The first number of each partial multiplies the base pitch: for 1975 Hz the overtones lie
    // near 5451, 10665 and 17637 Hz. Because the ratios are not whole numbers, the result sounds
    // like glass and not like a musical note.
    return {.shape = Shape::Sine,
            .at = at,
            .length = 0.45f,
            .fromHz = hz,
            .gain = gain,
            .attack = 0.001f,
            .decay = 9.0f,
            .partials = {{2.76f, 0.55f, 10.0f}, {5.40f, 0.35f, 16.0f}, {8.93f, 0.2f, 24.0f}}};
}

// A bright coin: two quick square notes, the second a fourth higher and ringing.
Tones Coin(float at, int key, float gain) {
    // The second note starts at 0.07, exactly where the first one ends, so the two values have to
    // change together. Coin(0, 83, ...) plays key 83, then key 88, and is over at 0.39.
    return {{.shape = Shape::Square,
             .at = at,
             .length = 0.07f,
             .fromHz = KeyHz(key),
             .gain = gain,
             .attack = 0.001f,
             .lowpassHz = 7000},
            {.shape = Shape::Square,
             .at = at + 0.07f,
             .length = 0.32f,
             .fromHz = KeyHz(key + 5),
             .gain = gain,
             .attack = 0.001f,
             .decay = 9.0f,
             .lowpassHz = 7000}};
}

// A short pop: a sine that drops fast, with a puff of noise at its front.
Tones Pop(float at, float fromHz, float toHz, float gain) {
    // The noise lasts 0.015 of the 0.08 and has 40 percent of the gain, so a pop of gain 0.6 gets
    // a puff of 0.24. It only sharpens the start.
    return {{.shape = Shape::Sine,
             .at = at,
             .length = 0.08f,
             .fromHz = fromHz,
             .toHz = toHz,
             .gain = gain,
             .attack = 0.001f,
             .decay = 28.0f},
            {.shape = Shape::Noise,
             .at = at,
             .length = 0.015f,
             .gain = gain * 0.4f,
             .attack = 0.0005f,
             .decay = 150.0f,
             .lowpassHz = 3500}};
}

// A soft click: a tick of filtered noise over a short knock.
Tones Click(float at, float knockHz, float gain) {
    // The knock falls to 60 percent of its pitch, for instance from 1200 to 720 Hz. The noise on
    // top is shorter and weaker, and the whole click is over after 0.04.
    return {{.shape = Shape::Noise,
             .at = at,
             .length = 0.014f,
             .gain = gain * 0.6f,
             .attack = 0.0005f,
             .decay = 220.0f,
             .lowpassHz = 5000,
             .highpassHz = 1200},
            {.shape = Shape::Sine,
             .at = at,
             .length = 0.04f,
             .fromHz = knockHz,
             .toHz = knockHz * 0.6f,
             .gain = gain,
             .attack = 0.0008f,
             .decay = 90.0f}};
}

// Air rushing past: band-limited noise that swells and fades.
Tone Whoosh(float at, float length, float lowHz, float highHz, float gain) {
    // Attack and decay follow the length, so a whoosh keeps its shape however long it is: length
    // 0.16 gives attack 0.072 and decay 25. The length must not be 0, as it is a divisor. The
    // lower limit becomes the highpass and the upper one the lowpass.
    return {.shape = Shape::Noise,
            .at = at,
            .length = length,
            .gain = gain,
            .attack = length * 0.45f,
            .decay = 4.0f / length,
            .lowpassHz = highHz,
            .highpassHz = lowHz};
}

// Notes that climb one after another, each a chime.
Tones Arpeggio(float at, std::initializer_list<int> keys, float step, float ring, float gain) {
    // The parameter itself serves as the running start time. Start 0.18 and step 0.05 put three
    // notes at 0.18, 0.23 and 0.28. Each note rings for the full length given, so neighbours
    // overlap when the ring is longer than the step. With a single key the step has no effect.
    Tones tones;
    for (int key : keys) {
        tones.push_back(Chime(at, key, ring, gain));
        at += step;
    }
    return tones;
}

// Puts the parts into one list and leaves their start times alone. Parts that both begin at 0
// sound together, not one after the other.
Tones Join(std::initializer_list<Tones> parts) {
    Tones all;
    for (const Tones& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// Combos climb the major pentatonic scale: the higher the combo, the higher the note.
Tones Combo(int level) {
    // The level has to be 1 to 6, since it is used as an index without a check. Level 4 picks key
    // 79. The short triangle on the same key gives the chime a firmer start.
    static constexpr int kKeys[] = {72, 74, 76, 79, 81, 84};
    const int key = kKeys[level - 1];
    return {Chime(0, key, 0.32f, 0.5f),
            {.shape = Shape::Triangle,
             .at = 0,
             .length = 0.1f,
             .fromHz = KeyHz(key),
             .gain = 0.25f,
             .attack = 0.002f,
             .decay = 20.0f}};
}

// The table is built on the first call and kept for the rest of the process. It holds functions,
// so tones are made only for the effect that is asked for. Names are views of string literals,
// which stay valid throughout.
const std::vector<std::pair<std::string_view, std::function<Tones()>>>& Recipes() {
    static const std::vector<std::pair<std::string_view, std::function<Tones()>>> recipes = {
        {"Block_Drop01",
         [] {
             return Tones{{.shape = Shape::Sine,
                           .length = 0.09f,
                           .fromHz = 260,
                           .toHz = 120,
                           .gain = 0.55f,
                           .attack = 0.001f,
                           .decay = 35.0f}};
         }},
        {"Block_Combo01", [] { return Combo(1); }},
        {"Block_Combo02", [] { return Combo(2); }},
        {"Block_Combo03", [] { return Combo(3); }},
        {"Block_Combo04", [] { return Combo(4); }},
        {"Block_Combo05", [] { return Combo(5); }},
        {"Block_Combo06", [] { return Combo(6); }},
        {"Block_MakeSpecialBlock",
         [] {
             // The inner braces make a one-tone list, as Join takes lists and not single tones.
             // The sweep climbs two octaves, 440 to 1760 Hz, in 0.22, and the first chime enters
             // at 0.18, before the sweep has run out.
             return Join({{{.shape = Shape::Triangle,
                            .length = 0.22f,
                            .fromHz = 440,
                            .toHz = 1760,
                            .gain = 0.35f,
                            .attack = 0.01f,
                            .decay = 4.0f}},
                          Arpeggio(0.18f, {84, 88, 91}, 0.05f, 0.35f, 0.3f)});
         }},
        {"Block_Destroy", [] { return Pop(0, 900, 180, 0.6f); }},
        {"Gimmick_BrickHit",
         [] {
             // Two layers of equal length: noise between 150 and 1800 Hz for the crumbling and a
             // falling low sine for the weight of the blow.
             return Tones{{.shape = Shape::Noise,
                           .length = 0.12f,
                           .gain = 0.5f,
                           .attack = 0.001f,
                           .decay = 30.0f,
                           .lowpassHz = 1800,
                           .highpassHz = 150},
                          {.shape = Shape::Sine,
                           .length = 0.12f,
                           .fromHz = 160,
                           .toHz = 70,
                           .gain = 0.55f,
                           .attack = 0.001f,
                           .decay = 25.0f}};
         }},
        {"Gimmick_IceHit",
         [] {
             // The second glass comes 0.03 later, higher and softer, so the two read as one
             // splintering hit. The noise above 5000 Hz adds the crack at the front.
             return Tones{Glass(0, 1975, 0.4f),
                          Glass(0.03f, 2637, 0.25f),
                          {.shape = Shape::Noise,
                           .length = 0.02f,
                           .gain = 0.25f,
                           .attack = 0.0005f,
                           .decay = 160.0f,
                           .highpassHz = 5000}};
         }},
        {"Gimmick_ExecutePowerplant",
         [] {
             // The saw rises two octaves, from 110 to 440 Hz. The flickering noise runs from 0.05
             // to 0.45 and so stays inside the saw's length of 0.5.
             return Tones{{.shape = Shape::Saw,
                           .length = 0.5f,
                           .fromHz = 110,
                           .toHz = 440,
                           .gain = 0.3f,
                           .attack = 0.01f,
                           .decay = 3.0f,
                           .lowpassHz = 2500,
                           .vibratoHz = 30,
                           .vibratoSemitones = 0.8f},
                          {.shape = Shape::Noise,
                           .at = 0.05f,
                           .length = 0.4f,
                           .gain = 0.15f,
                           .attack = 0.01f,
                           .decay = 5.0f,
                           .lowpassHz = 6000,
                           .highpassHz = 2000,
                           .tremoloHz = 25}};
         }},
        {"Gimmick_ExecuteHeartingBox",
         [] {
             // The first chime enters at 0.06, while the pop still has 0.02 to go, which leaves no
             // gap between them.
             return Join({Pop(0, 600, 300, 0.45f), Arpeggio(0.06f, {79, 84}, 0.09f, 0.4f, 0.35f)});
         }},
        {"Gimmick_MovingMovingwalk",
         [] {
             // Both layers share length, attack and a tremolo of 14 Hz, so they throb together
             // like one machine. Changing the rate in only one of them would pull the pulses
             // apart.
             return Tones{{.shape = Shape::Square,
                           .length = 0.45f,
                           .fromHz = 82,
                           .toHz = 98,
                           .gain = 0.25f,
                           .attack = 0.03f,
                           .lowpassHz = 700,
                           .tremoloHz = 14},
                          {.shape = Shape::Noise,
                           .length = 0.45f,
                           .gain = 0.08f,
                           .attack = 0.03f,
                           .lowpassHz = 1500,
                           .highpassHz = 400,
                           .tremoloHz = 14}};
         }},
        {"Gimmick_BubbleHit",
         [] {
             // Two rising blips; the second starts at 0.06, just before the first has lasted its
             // 0.07, and is higher and softer.
             return Tones{{.shape = Shape::Sine,
                           .length = 0.07f,
                           .fromHz = 350,
                           .toHz = 1300,
                           .gain = 0.5f,
                           .attack = 0.002f,
                           .decay = 12.0f},
                          {.shape = Shape::Sine,
                           .at = 0.06f,
                           .length = 0.06f,
                           .fromHz = 500,
                           .toHz = 1600,
                           .gain = 0.35f,
                           .attack = 0.002f,
                           .decay = 15.0f}};
         }},
        {"Gimmick_PresentBoxHit",
         [] {
             // The whoosh reaches its peak at 0.45 * 0.16 = 0.072, and the first chime follows at
             // 0.08, just after it.
             return Join(
                 {{Whoosh(0, 0.16f, 1500, 7000, 0.3f)}, Arpeggio(0.08f, {83, 88}, 0.07f, 0.35f, 0.3f)});
         }},
        {"Common_WinMessage",
         [] {
             Tones tones;
             // Ta-ta-ta-taaa in C major, brass-like squares over a held chord.
             const float starts[] = {0, 0.12f, 0.24f, 0.36f};
             // The three arrays are read with the same index, so they need equal lengths and
             // matching order. The first three notes last 0.11 but start 0.12 apart, which leaves
             // a small gap that keeps them separate.
             const int keys[] = {67, 72, 76, 79};
             const float lengths[] = {0.11f, 0.11f, 0.11f, 0.8f};
             // Index 3 is the held note: only this one gets a decay and a vibrato rate. The loop
             // bound is the arrays' length.
             for (int i = 0; i < 4; ++i) {
                 tones.push_back({.shape = Shape::Square,
                                  .at = starts[i],
                                  .length = lengths[i],
                                  .fromHz = KeyHz(keys[i]),
                                  .gain = 0.22f,
                                  .attack = 0.005f,
                                  .decay = i == 3 ? 1.5f : 0.0f,
                                  .lowpassHz = 3500,
                                  .vibratoHz = i == 3 ? 5.5f : 0,
                                  .vibratoSemitones = 0.15f});
             }
             // The chord repeats the held note's start of 0.36 and length of 0.8, so that all of
             // them begin and end together at 1.16. A change to one belongs in both places.
             for (int key : {60, 64, 67}) {
                 tones.push_back({.shape = Shape::Triangle,
                                  .at = 0.36f,
                                  .length = 0.8f,
                                  .fromHz = KeyHz(key),
                                  .gain = 0.16f,
                                  .attack = 0.01f,
                                  .decay = 1.5f});
             }
             return tones;
         }},
        {"Common_Shuffle",
         [] {
             // The second, brighter whoosh starts at 0.15 and lasts 0.4, so both end at 0.55.
             return Tones{Whoosh(0, 0.55f, 300, 2500, 0.45f), Whoosh(0.15f, 0.4f, 800, 5000, 0.25f)};
         }},
        {"Common_SwapSuccess",
         [] {
             return Tones{Whoosh(0, 0.12f, 800, 4000, 0.25f),
                          {.shape = Shape::Sine,
                           .length = 0.1f,
                           .fromHz = 520,
                           .toHz = 780,
                           .gain = 0.35f,
                           .attack = 0.004f,
                           .decay = 18.0f}};
         }},
        {"Common_WrongSwap",
         [] {
             // The two squares lie only 6 Hz apart, 98 against 104, and beat against each other.
             // That roughness makes the sound feel wrong; equal pitches would lose it.
             return Tones{{.shape = Shape::Square,
                           .length = 0.3f,
                           .fromHz = 98,
                           .gain = 0.3f,
                           .attack = 0.005f,
                           .decay = 3.0f,
                           .lowpassHz = 500},
                          {.shape = Shape::Square,
                           .length = 0.3f,
                           .fromHz = 104,
                           .gain = 0.3f,
                           .attack = 0.005f,
                           .decay = 3.0f,
                           .lowpassHz = 500}};
         }},
        {"Common_UseSkill",
         [] {
             // The sweep covers one octave, 600 to 1200 Hz, while four chimes enter at 0.05,
             // 0.095, 0.14 and 0.185. The last one rings on to 0.485, past the sweep's 0.3.
             return Join({{{.shape = Shape::Triangle,
                            .length = 0.3f,
                            .fromHz = 600,
                            .toHz = 1200,
                            .gain = 0.25f,
                            .attack = 0.02f,
                            .decay = 5.0f,
                            .vibratoHz = 9,
                            .vibratoSemitones = 0.4f}},
                          Arpeggio(0.05f, {79, 83, 86, 91}, 0.045f, 0.3f, 0.22f)});
         }},
        {"Common_UseSkillGravity",
         [] {
             // The falling pitch carries the direction. Common_UseSkillReverseGravity runs the
             // same two frequencies the other way round, so the pair should be changed together.
             return Tones{{.shape = Shape::Triangle,
                           .length = 0.45f,
                           .fromHz = 900,
                           .toHz = 140,
                           .gain = 0.4f,
                           .attack = 0.01f,
                           .decay = 2.0f},
                          Whoosh(0, 0.45f, 200, 1500, 0.15f)};
         }},
        {"Common_UseSkillReverseGravity",
         [] {
             // Apart from the reversed sweep, only the band of the noise differs: 600 to 5000 Hz
             // in place of 200 to 1500, which makes the upward move brighter.
             return Tones{{.shape = Shape::Triangle,
                           .length = 0.45f,
                           .fromHz = 140,
                           .toHz = 900,
                           .gain = 0.4f,
                           .attack = 0.01f,
                           .decay = 2.0f},
                          Whoosh(0, 0.45f, 600, 5000, 0.15f)};
         }},
        {"Common_MergeSuccess",
         [] {
             // The chimes overlap the pop: they enter at 0.04 and 0.12, and the pop ends at 0.08.
             return Join({Pop(0, 500, 250, 0.35f), Arpeggio(0.04f, {76, 81}, 0.08f, 0.4f, 0.38f)});
         }},
        {"Common_StageStart",
         [] {
             // The same four keys as the win fanfare, here as chimes 0.09 apart. The last starts
             // at 0.27 and ends at 0.77.
             return Arpeggio(0, {67, 72, 76, 79}, 0.09f, 0.5f, 0.35f);
         }},
        {"Common_MakeHighChip",
         [] {
             // The chimes start at 0, 0.05 and 0.1, and the glass at 0.15 continues that step as a
             // fourth note.
             return Join({Arpeggio(0, {88, 91, 96}, 0.05f, 0.35f, 0.3f), {Glass(0.15f, 3136, 0.15f)}});
         }},
        {"Common_ItemUse",
         [] {
             return Join({Click(0, 1200, 0.35f),
                          {{.shape = Shape::Sine,
                            .at = 0.02f,
                            .length = 0.2f,
                            .fromHz = 400,
                            .toHz = 1000,
                            .gain = 0.3f,
                            .attack = 0.01f,
                            .decay = 8.0f}}});
         }},
        {"Common_ItemGet", [] { return Coin(0, 83, 0.3f); }},
        {"Common_IncMission", [] { return Tones{Chime(0, 84, 0.3f, 0.4f)}; }},
        {"Common_MakeRewardMataterial",
         [] {
             // The glass enters at 0.09, shortly after the coin's second note at 0.07, and
             // outlasts the coin: it ends at 0.54, the coin at 0.39.
             return Join({Coin(0, 86, 0.26f), {Glass(0.09f, 2349, 0.15f)}});
         }},
        {"Skill_Switch",
         [] {
             // The first click is over at 0.04 and the second starts at 0.07, so the ear hears two
             // separate clicks, the second one higher.
             return Join({Click(0, 900, 0.4f), Click(0.07f, 1300, 0.35f)});
         }},
        {"Field_MergeBuildingSuccess",
         [] {
             // Four chimes enter at 0.05, 0.12, 0.19 and 0.26. With a ring of 0.6 they build up to
             // a chord, and the last ends at 0.86.
             return Join({Pop(0, 400, 200, 0.3f), Arpeggio(0.05f, {72, 76, 79, 84}, 0.07f, 0.6f, 0.3f)});
         }},
        {"Field_GetGoldByBuilding", [] { return Coin(0, 83, 0.3f); }},
        {"Field_BuyLand",
         [] {
             // The low sine falling from 140 to 80 Hz starts together with the coin and puts a
             // thump under it.
             return Join({Coin(0, 81, 0.28f),
                          {{.shape = Shape::Sine,
                            .at = 0.0f,
                            .length = 0.15f,
                            .fromHz = 140,
                            .toHz = 80,
                            .gain = 0.4f,
                            .attack = 0.002f,
                            .decay = 20.0f}}});
         }},
        {"Field_BuyFreeBuilding",
         [] {
             return Arpeggio(0, {79, 84}, 0.08f, 0.45f, 0.38f);
         }},
        {"Field_BuyBuildingByShop",
         [] {
             // The single chime enters at 0.2, while the coin's second note rings until 0.39. Its
             // step of 0 is never heard, as there is no second key.
             return Join({Coin(0, 81, 0.27f), Arpeggio(0.2f, {88}, 0, 0.4f, 0.3f)});
         }},
        {"Field_BuildingDragStart", [] { return Click(0, 700, 0.3f); }},
        {"Field_BuildingDragEnd", [] { return Click(0, 480, 0.32f); }},
        {"Field_FreeBuildingLevelUpgrade",
         [] {
             // All five chimes sound at once between 0.24 and 0.45, so a change of gain adds up
             // five times there.
             return Arpeggio(0, {72, 76, 79, 84, 88}, 0.06f, 0.45f, 0.28f);
         }},
        {"Field_BuildingShopAdsAnimChangeBuilding", [] { return Click(0, 1500, 0.28f); }},
        {"Field_BuildingShopAdsAnimResultBuilding",
         [] {
             // The last chime is a call of its own because it rings longer and louder than the two
             // before it. Its start at 0.2 continues their step of 0.1.
             return Join({Arpeggio(0, {72, 79}, 0.1f, 0.3f, 0.3f), Arpeggio(0.2f, {84}, 0, 0.7f, 0.38f)});
         }},
    };
    return recipes;
}

}  // namespace

std::vector<Tone> EffectRecipe(std::string_view name) {
    // Names are compared exactly, case included, and if a name stood in the table twice, the first
    // entry would win. An unknown name gives an empty list.
    for (const auto& [recipeName, make] : Recipes()) {
        if (recipeName == name) {
            return make();
        }
    }
    return {};
}

const std::vector<std::string_view>& EffectNames() {
    // Filled once from the recipes, so a new recipe shows up here without further work. Only the
    // views are copied, not the text.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> all;
        for (const auto& recipe : Recipes()) {
            all.push_back(recipe.first);
        }
        return all;
    }();
    return names;
}

}  // namespace kx::clips
