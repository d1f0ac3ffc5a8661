/*
 * Checks that directs queued by skills carry the presentation script belonging to that skill. The
 * fixture publishes the presentation data through SingletonHelper, a test runs a skill on its own
 * board, and the queued record is compared with the script found in that data. Because the data is
 * global state, it is set up and torn down around each test.
 */
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Resources.h"
#include "engine/TemplateRegistry.h"
#include "foundation/resources/ResourceLoader.h"
#include "foundation/singleton/SingletonHelper.h"
#include "ingame/skills/SkillDirectEventData.h"
#include "ingame/skills/presentation/KXSkillPropertyData.h"
#include "ingame/skills/presentation/SkillPropertyDataTemplate.h"
#include "tests/ingame/support/SkillBoardFixture.h"

namespace kx {
namespace {

using test::SkillBoardFixture;

// The skill presentation data made from its template and published, as at boot.
class SkillPresentationEffectTest : public ::testing::Test {
protected:
    // The order matters: the template has to be registered before Create, and the data attached
    // before Instance can find it. If the last check fails, gtest skips the test body but still
    // runs TearDown.
    void SetUp() override {
        engine::Application::Reset();
        ResourceLoader::Init();
        SkillPropertyDataTemplate::Register();
        SingletonHelper<KXSkillPropertyData>::AttachInstance(KXSkillPropertyData::Create(),
                                                             KXSkillPropertyData::InstanceName);
        data = SingletonHelper<KXSkillPropertyData>::Instance();
        ASSERT_NE(data, nullptr);
    }
    // Undoes the setup in reverse, with the data going first while the templates and resources
    // still exist.
    void TearDown() override {
        SingletonHelper<KXSkillPropertyData>::Destroy();
        engine::TemplateRegistry::Clear();
        engine::Resources::Reset();
    }

    // Searches by the real type of the record, so directs of other kinds queued earlier do not
    // matter. The result points into the fixture's queue and is valid only while the record stays
    // there; null means none was found.
    template <class Record>
    static const Record* FirstQueued(const SkillBoardFixture& f) {
        for (const auto& direct : f.render.Pending()) {
            if (const auto* record = dynamic_cast<const Record*>(direct.get())) {
                return record;
            }
        }
        return nullptr;
    }

    // Declared before the backend, which is built with a reference to it and is destroyed first.
    engine::Engine engine;
    engine::HeadlessBackend backend{engine, 0.25};
    KXSkillPropertyData* data = nullptr;
};

TEST_F(SkillPresentationEffectTest, HammerDirectPlaysTheHammerScript) {
    SkillBoardFixture f({"#G", "RP"});
    ASSERT_TRUE(f.skills.Execute(f.Slot(SkillEffectType::BlockDestroyOnce), f.IdAt(0, 0), 0, {1, 2, 0},
                                 SkillUseContext::UseSkill));
    const auto* record = FirstQueued<SkillBlockDestroyDirectData>(f);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->DirectData, data->GetSkillDirectData(SkillDirectType::BlockDestroyOnceHammer1));
    // Needed besides the comparison above, which would also hold if both sides were null.
    EXPECT_NE(record->DirectData, nullptr);
    EXPECT_EQ(record->Position.x, 1.0f);
}

TEST_F(SkillPresentationEffectTest, TypeChangeDirectPlaysTheScriptOfTheSkill) {
    struct Case {
        SkillEffectType Skill;
        SkillDirectType Script;
    };
    for (const Case& c :
         {Case{SkillEffectType::BlockChangeSkyToChip02, SkillDirectType::BlockChangeRedBlock},
          Case{SkillEffectType::BlockChangeRedToChip01, SkillDirectType::BlockChangeRainbow}}) {
        // A fresh board per skill, since the previous one would still hold its changed blocks and
        // queued directs.
        SkillBoardFixture f({"SR"});
        ASSERT_TRUE(f.skills.Execute(f.Slot(c.Skill), 0, 0, {}, SkillUseContext::UseSkill));
        const auto* record = FirstQueued<SkillBlockTypeChangeDirectData>(f);
        ASSERT_NE(record, nullptr) << static_cast<int>(c.Skill);
        EXPECT_EQ(record->DirectData, data->GetSkillDirectData(c.Script)) << static_cast<int>(c.Skill);
    }
}

TEST_F(SkillPresentationEffectTest, WithoutPublishedDataTheDirectHasNoScript) {
    // Removing the data also empties the interface's instance, as the next check confirms. The
    // skill must still work and queue its direct, only without a script. TearDown calls Destroy a
    // second time here, so that call has to cope with nothing being attached.
    SingletonHelper<KXSkillPropertyData>::Destroy();
    ASSERT_EQ(SingletonHelper<ISkillDirectDataSource>::Instance(), nullptr);
    SkillBoardFixture f({"SG"});
    ASSERT_TRUE(f.skills.Execute(f.Slot(SkillEffectType::BlockChangeSkyToChip02), 0, 0, {},
                                 SkillUseContext::UseSkill));
    const auto* record = FirstQueued<SkillBlockTypeChangeDirectData>(f);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->DirectData, nullptr);
}

}  // namespace
}  // namespace kx
