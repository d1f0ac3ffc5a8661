/*
 * Collects the texts of active labels that contain an English word into a set, which keeps them
 * sorted and free of repeats.
 */
#include "tests/app/support/ShownTexts.h"

#include <regex>

#include "engine/Node.h"
#include "engine/ui/UILabel.h"

namespace kx::testing {
namespace {

void Collect(const engine::Node& node, const std::string& path, std::set<std::string>& found) {
    if (!node.IsActiveInHierarchy()) {
        return;
    }
    const std::string here = path + "/" + node.GetName();
    if (const auto* label = node.GetComponent<engine::ui::UILabel>()) {
        // Two Latin letters in a row make a word: "OK" counts, while "x3" or a lone "A" does not.
        // The static pattern is compiled once for all nodes.
        static const std::regex word("[A-Za-z]{2,}");
        if (std::regex_search(label->GetText(), word)) {
            found.insert(here + ": " + label->GetText());
        }
    }
    for (std::size_t i = 0; i < node.GetChildCount(); ++i) {
        Collect(*node.GetChild(i), here, found);
    }
}

}  // namespace

std::set<std::string> EnglishTextsUnder(const GameHarness& game, const std::string& path) {
    std::set<std::string> found;
    if (const engine::Node* node = game.Find(path)) {
        Collect(*node, path, found);
    }
    return found;
}

}  // namespace kx::testing
