#pragma once

#include "uikit/art/ArtShapes.h"

namespace kx::art {

// The marks drawn on buttons and icons, each a shape of its own so that no two read alike.
enum class Symbol {
    None,
    Cart,
    Calendar,
    Gear,
    Trophy,
    NoAds,
    Rocket,
    ArrowUp,
    ArrowDown,
    HousePlus,
    House,
    Coin,
    Crystal,
    Lock,
    Check,
    Note,
    NoteOff,
    Speaker,
    SpeakerOff,
    Star,
    Heart,
    Bolt,
    Film,
    Gift,
    Hammer,
    Bomb,
    Brush,
    DropRed,
    DropSky,
    Wand,
    Dice,
    Swap,
    Shuffle,
    Skip,
    Bell,
    Info,
    Pause,
    Retry,
    Exclamation,
    Chevrons,
    Wings,
    Bee,
    LadyBug,
};

// Signed distance of the symbol's shape (below 0 inside), drawn within about -0.62 .. 0.62.
float SymbolSd(Symbol symbol, Point p);
// The symbol's own colours where it has them (a red drop, a black bomb); none for a plain white mark.
bool SymbolColour(Symbol symbol, Point p, Color* colour);

}  // namespace kx::art
