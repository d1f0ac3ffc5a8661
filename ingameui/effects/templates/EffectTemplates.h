#pragma once

namespace kx {

// Registers the template of every effect kind this folder plays, under the kind's path. Until art
// exists each is drawn from generated pictures (bursts, flying icons, counters) with the clip lengths and
// durations of the effect's class. Registering again replaces the builders.
class EffectTemplates {
public:
    static void Register();
};

}  // namespace kx
