/*
 * Registers a builder that puts this component on the template's root and makes nodes from that
 * template, so registration has to come before Create. Clip names sit in a table ordered by the
 * numeric values of BlockAnimationType.
 */
#include "boardview/blocks/KXBlockPropertyData.h"

#include <array>

#include "engine/Node.h"
#include "engine/TemplateRegistry.h"
#include "foundation/nodes/NodeUtil.h"
#include "foundation/resources/ResourceLoader.h"

namespace kx {
namespace {

// Strings made once: the names are handed out by reference, so playing a state allocates nothing.
const std::array<std::string, 16> kClipNames = {
    "",        "PossibleSwap", "MakeSpecialBlock", "Emotion",   "Damage",
    "Execute", "MoveShort",    "MoveLong",         "Hit01",     "Hit02",
    "Hit03",   "HitIdle01",    "HitIdle02",        "HitIdle03", "Show",
    "Hide"};

}  // namespace

void KXBlockPropertyData::RegisterTemplate() {
    engine::TemplateRegistry::Register(TemplatePath,
                                       [](engine::Node& root) { root.AddComponent<KXBlockPropertyData>(); });
}

engine::Node* KXBlockPropertyData::Create() {
    return NodeUtil::Instantiate(ResourceLoader::Load<engine::Node>(TemplatePath));
}

const std::string& KXBlockPropertyData::GetStateClipName(BlockAnimationType state) {
    // A negative state becomes a huge unsigned index, so the single upper-bound test covers it as
    // well as MaxCount (16).
    const auto index = static_cast<std::size_t>(state);
    return index < kClipNames.size() ? kClipNames[index] : kClipNames[0];
}

}  // namespace kx
