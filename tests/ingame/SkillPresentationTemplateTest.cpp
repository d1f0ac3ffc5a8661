/*
 * Checks how the skill presentation component is made from its registered template and how it is
 * published in the ISkillDirectDataSource singleton slot. The fixture registers the template
 * before each test; a test then reads the prototype in the registry, or creates a node and
 * attaches it, and looks at the slot through Published(). The two tests at the end do without the
 * engine: they put components on the stack and set the slot by hand. The slot is shared by the
 * whole process, so a test has to leave it empty for the next one.
 */
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Destroy.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/TemplateRegistry.h"
#include "foundation/resources/ResourceLoader.h"
#include "foundation/singleton/SingletonHelper.h"
#include "ingame/skills/presentation/KXSkillPropertyData.h"
#include "ingame/skills/presentation/SkillPropertyDataTemplate.h"

namespace kx {
namespace {

const ISkillDirectDataSource* Published() {
    return SingletonHelper<ISkillDirectDataSource>::Instance();
}

// Made as the common framework makes it: from the template, attached as the singleton.
class SkillPropertyDataTemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::Reset();
        ResourceLoader::Init();
        SkillPropertyDataTemplate::Register();
    }
    void TearDown() override {
        // The instance goes before the registry and the resources it was made from. This also runs
        // after tests that made no instance or destroyed it themselves, so Destroy has to accept
        // an empty singleton.
        SingletonHelper<KXSkillPropertyData>::Destroy();
        engine::TemplateRegistry::Clear();
        engine::Resources::Reset();
    }

    static KXSkillPropertyData* MakeInstance() {
        // Without a registered template Create returns null, and that null is handed on to
        // AttachInstance; the caller then gets null back as the instance.
        engine::Node* node = KXSkillPropertyData::Create();
        SingletonHelper<KXSkillPropertyData>::AttachInstance(node, KXSkillPropertyData::InstanceName);
        return SingletonHelper<KXSkillPropertyData>::Instance();
    }

    // Declared before the backend, which is built on a reference to it; members are destroyed in
    // reverse order, so the backend goes first.
    engine::Engine engine;
    engine::HeadlessBackend backend{engine, 0.25};
};

TEST_F(SkillPropertyDataTemplateTest, PrototypeCarriesAPlayableScriptForEveryUsedPresentation) {
    const engine::Node* prototype = engine::TemplateRegistry::Get(KXSkillPropertyData::TemplatePath);
    ASSERT_NE(prototype, nullptr);
    const auto* data = prototype->GetComponent<KXSkillPropertyData>();
    ASSERT_NE(data, nullptr);
    // Tied to the loop below: with exactly three entries and three types found, no entry is left
    // unchecked. A new presentation needs both the count and the loop's list extended.
    EXPECT_EQ(data->m_SkillDirectDataList.size(), 3u);
    for (const auto type : {SkillDirectType::BlockDestroyOnceHammer1, SkillDirectType::BlockChangeRainbow,
                            SkillDirectType::BlockChangeRedBlock}) {
        const KXSkillDirectData* script = data->GetSkillDirectData(type);
        ASSERT_NE(script, nullptr) << static_cast<int>(type);
        EXPECT_FALSE(script->m_SequenceDataList.empty());
        EXPECT_GT(script->GetTotalTime(), 0.0f);
        EXPECT_LT(script->GetTotalTime(), 3.0f);
    }
    EXPECT_EQ(Published(), nullptr);  // a prototype never comes alive
}

TEST_F(SkillPropertyDataTemplateTest, CreatePublishesTheInstanceUntilItIsDestroyed) {
    KXSkillPropertyData* data = MakeInstance();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetNode().GetName(), "SkillPropertyData");
    EXPECT_TRUE(data->GetNode().SurvivesSceneLoad());
    // Exactly one: attaching must take up the component the template brought and not add another.
    EXPECT_EQ(data->GetNode().GetComponents<KXSkillPropertyData>().size(), 1u);
    EXPECT_EQ(Published(), data);
    EXPECT_NE(data->GetSkillDirectData(SkillDirectType::BlockChangeRainbow), nullptr);

    SingletonHelper<KXSkillPropertyData>::Destroy();
    EXPECT_EQ(Published(), nullptr);
}

TEST_F(SkillPropertyDataTemplateTest, ASecondCopyNeitherTakesOverNorClearsThePublishedOne) {
    KXSkillPropertyData* data = MakeInstance();
    ASSERT_NE(data, nullptr);
    // This node is created but not attached. Neither its creation nor its destruction may touch
    // the slot, which still belongs to the first one.
    engine::Node* surplus = KXSkillPropertyData::Create();
    ASSERT_NE(surplus, nullptr);
    EXPECT_EQ(Published(), data);

    engine::DestroyImmediate(surplus);
    EXPECT_EQ(Published(), data);
}

TEST_F(SkillPropertyDataTemplateTest, WithoutTheTemplateNothingIsMadeOrPublished) {
    engine::TemplateRegistry::Clear();
    EXPECT_EQ(KXSkillPropertyData::Create(), nullptr);
    EXPECT_EQ(MakeInstance(), nullptr);
    EXPECT_EQ(Published(), nullptr);
}

TEST(SkillPropertyDataPublicationTest, AComponentThatNeverCameAliveLeavesTheSlotAlone) {
    // There is no node here, so nothing publishes the component by itself. The inner `other` dies
    // at its closing brace, and a destructor that cleared the slot without comparing addresses
    // would fail the check after it.
    KXSkillPropertyData published;
    SingletonHelper<ISkillDirectDataSource>::SetInstance(&published);
    { KXSkillPropertyData other; }
    EXPECT_EQ(Published(), &published);
    SingletonHelper<ISkillDirectDataSource>::ClearInstance();
}

TEST(SkillPropertyDataPublicationTest, DestroyingThePublishedComponentClearsTheSlot) {
    {
        // The inner scope ends the component's life before the slot is read.
        KXSkillPropertyData data;
        SingletonHelper<ISkillDirectDataSource>::SetInstance(&data);
    }
    EXPECT_EQ(Published(), nullptr);
}

}  // namespace
}  // namespace kx
