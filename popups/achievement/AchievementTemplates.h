#pragma once

namespace kx {

// The builders of the achievement popup and its two kinds of row.
class AchievementTemplates {
public:
    static void RegisterAll();
};

}  // namespace kx
