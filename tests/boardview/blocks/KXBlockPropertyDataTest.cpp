/*
 * Checks the clip name lookup for block animation states, and the registered node template from
 * which the block property component is created. The lookup is a plain static call, while creation
 * needs a live engine, then an initialised resource loader, then the registered template.
 */
#include "boardview/blocks/KXBlockPropertyData.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "foundation/resources/ResourceLoader.h"

namespace kx {
namespace {

TEST(KXBlockPropertyDataTest, ClipNamesAreTheStateNamesAndEmptyOutsideTheStates) {
    EXPECT_EQ(KXBlockPropertyData::GetStateClipName(BlockAnimationType::None), "");
    EXPECT_EQ(KXBlockPropertyData::GetStateClipName(BlockAnimationType::MaxCount), "");
    // A raw -1 must also give the empty name, so the lookup cannot use the value as an unchecked
    // table index.
    EXPECT_EQ(KXBlockPropertyData::GetStateClipName(static_cast<BlockAnimationType>(-1)), "");
    EXPECT_EQ(KXBlockPropertyData::GetStateClipName(BlockAnimationType::PossibleSwap), "PossibleSwap");
    EXPECT_EQ(KXBlockPropertyData::GetStateClipName(BlockAnimationType::Hit03), "Hit03");
    EXPECT_EQ(KXBlockPropertyData::GetStateClipName(BlockAnimationType::Hide), "Hide");
}

TEST(KXBlockPropertyDataTest, CreateBuildsTheRegisteredTemplateWithTheCacheFlagOff) {
    engine::Engine engine;
    ResourceLoader::Init();
    KXBlockPropertyData::RegisterTemplate();
    engine::Node* node = KXBlockPropertyData::Create();
    ASSERT_NE(node, nullptr);
    const auto* data = node->GetComponent<KXBlockPropertyData>();
    ASSERT_NE(data, nullptr);
    EXPECT_FALSE(data->GetUIBlockObjectCache());
}

}  // namespace
}  // namespace kx
