#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tables/tool/SourceLineIndex.h"

namespace kx {

class TagDataLoader;

// One id that a table row names and no table holds, at the line of the text table that names it.
struct ContentProblem {
    std::string File;
    int Line = 0;
    std::string Text;

    std::string Message() const { return File + ":" + std::to_string(Line) + ": " + Text; }
};

// Checks that every id one table names in another exists: the stage of each field level and of each skill
// demonstration, the skill of each item, the items of each reward drop, the drops of shops, daily rewards,
// achievements and events, all twenty building grades, the texts that rows name, the sounds the game plays
// and a step list for every tutorial whose steps a player can finish; and every translation against its
// English text (TranslationCheck). Reads the categories of a loaded text set.
class ContentCheck {
public:
    ContentCheck(const TagDataLoader& loader, SourceLineIndex& lines) : loader_(loader), lines_(lines) {}

    std::vector<ContentProblem> Run();

private:
    using Exists = std::function<bool(std::uint32_t)>;

    void CheckStagesAndField();
    void CheckItemsAndSkills();
    void CheckRewardDrops();
    void CheckShopsAndRewards();
    void CheckTutorials();
    void CheckLoadingAndSounds();
    // A non-zero id (or any id when `zeroAllowed` is false) that `exists` does not know is a problem.
    void Require(const std::string& category, const std::string& member, std::uint32_t id,
                 const Exists& exists, const std::string& what, bool zeroAllowed = true);
    void Report(const std::string& category, const std::string& member, const std::string& value,
                const std::string& text);
    bool HasText(std::uint32_t id) const;
    bool HasStage(std::uint32_t id) const;
    bool HasItem(std::uint32_t id) const;
    bool HasSkill(std::uint32_t id) const;
    bool HasDrop(std::uint32_t id) const;

    const TagDataLoader& loader_;
    SourceLineIndex& lines_;
    std::vector<ContentProblem> problems_;
};

}  // namespace kx
