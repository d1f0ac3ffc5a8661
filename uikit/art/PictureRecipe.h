#pragma once

#include <string>

#include "uikit/art/SymbolArt.h"

namespace kx::art {

// How a generated picture is drawn.
enum class PictureKind {
    Icon,        // a round plate in the colour with the symbol on it
    Button,      // a square plate, the symbol in its upper part and room below for a label
    WideButton,  // a pill for a caption, the symbol small at its left end (`variant` 1: in the middle)
    Mark,        // the symbol alone, with a dark rim so it reads on any ground
    Building,    // a town building; `variant` is its grade
    Land,        // a field land; `variant` 0 empty, 1 for sale, 2 the owned flag
    Frame,       // a rounded window with a rim, drawn sliced
    Panel,       // a lighter inner panel with a thin rim, drawn sliced
    Plain,       // one flat colour: white for dims, covers and lockers that their widget tints
    Bar,         // a rounded bar in the colour
    Banner,      // a ribbon across the picture
    Burst,       // rays from the centre fading out
    Ring,        // a soft ring
    Trail,       // a streak fading to the left
    Glow,        // a soft round glow
    Flash,       // a soft square flash
    Sparkle,     // a four-pointed twinkle
    Confetti,    // scattered coloured bits
    Smoke,       // grey puffs
    Pieces,      // broken bits flying out
    Cracks,      // dark crack lines; `variant` counts them
    Operator,    // the tutorial's guide; `variant` is the clip and frame (clip * 4 + frame)
    Balloon,     // a speech balloon with its tail on the left
    Highlight,   // a bright rim around a clear centre; `variant` 1 for round
    Logo,        // the game's title picture
    Scenery,     // a loading screen's place; `variant` is a SceneryArt::Place
    Toggle,      // a switch; `variant` 1 on (green, knob right), 0 off (grey, knob left)
};

struct PictureRecipe {
    std::string name;
    int width = 128;
    int height = 128;
    // The borders kept when the picture is stretched (Frame, Panel, Bar, WideButton).
    int border = 0;
    PictureKind kind = PictureKind::Icon;
    Symbol symbol = Symbol::None;
    Color colour = Color::White();
    int variant = 0;
};

}  // namespace kx::art
