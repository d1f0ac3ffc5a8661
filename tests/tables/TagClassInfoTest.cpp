/*
 * Checks the type descriptions behind table reading and writing: which members a record class has,
 * in what order and under which names, and which types can be found by name. TagClassInfoCache
 * answers per type and TagTypeRegistry per name, and a type may be known to the registry yet have
 * no class info. Both are shared by the whole process, so what one test registers stays for later
 * ones.
 */
#include <gtest/gtest.h>

#include "tables/TagClassInfo.h"
#include "tables/TagTypeRegistration.h"
#include "tables/TagTypeRegistry.h"
#include "tables/records/AIRecords.h"
#include "tables/records/ItemRecords.h"
#include "tables/records/StageRecords.h"

namespace kx {
namespace {

class TagClassInfoTest : public ::testing::Test {
protected:
    void SetUp() override { TagTypeRegistration::Initialize(); }
};

// Keeps the order of Members() and drops members without an attribute, so the result can be
// compared as an ordered list.
std::vector<std::string> StoredNames(const TagClassInfo& info) {
    std::vector<std::string> names;
    for (const TagPropertyInfo* member : info.Members()) {
        if (member->Attribute() != nullptr) {
            names.push_back(member->Name());
        }
    }
    return names;
}

TEST_F(TagClassInfoTest, SubclassMembersComeBeforeBaseMembers) {
    const TagClassInfo* info =
        TagClassInfoCache::GetInstance().GetClassInfo(&KXItemData_Building::StaticType());
    ASSERT_NE(info, nullptr);
    // The order matters as well as the names: the three building members come first, then those of
    // the base class.
    EXPECT_EQ(StoredNames(*info),
              (std::vector<std::string>{"BuildingGradeType", "IncGoldAmount", "MaxGoldGetTimeSec", "UID",
                                        "NameUID", "DescriptionUID", "IconAtlas", "IconSprite"}));
    // The translation targets are members without attribute.
    ASSERT_NE(info->FindProperty("Name"), nullptr);
    EXPECT_EQ(info->FindProperty("Name")->Attribute(), nullptr);
    EXPECT_EQ(info->GetClassAttribute()->Name, "ItemData_Building");
}

TEST_F(TagClassInfoTest, FindsMembersByStoredName) {
    const TagClassInfo* info =
        TagClassInfoCache::GetInstance().GetClassInfo(&KXAIBlockPointData::StaticType());
    ASSERT_NE(info, nullptr);
    // The key is the stored name exactly as spelt, so the member answers to CellTypeype and not to
    // CellType.
    EXPECT_NE(info->FindProperty("CellTypeype"), nullptr);
    EXPECT_EQ(info->FindProperty("CellType"), nullptr);
}

TEST_F(TagClassInfoTest, TypeWithoutClassAttributeHasNoClassInfo) {
    EXPECT_EQ(TagClassInfoCache::GetInstance().GetClassInfo(&EmptyDataRow::StaticType()), nullptr);
    // Asked twice so that a null answer also holds on the repeated call.
    EXPECT_EQ(TagClassInfoCache::GetInstance().GetClassInfo(&EmptyDataRow::StaticType()), nullptr);
    EXPECT_NE(TagTypeRegistry::FindType("EmptyDataRow"), nullptr);
}

TEST_F(TagClassInfoTest, RegistryKeepsTheFirstRegistration) {
    // Static because the registry hands back the address of the object it was given, which must
    // outlive this test.
    static const TagType first("TestOnlyType", TagTypeKind::Row);
    static const TagType second("TestOnlyType", TagTypeKind::Row);
    EXPECT_TRUE(TagTypeRegistry::Register(first));
    EXPECT_FALSE(TagTypeRegistry::Register(second));
    EXPECT_EQ(TagTypeRegistry::FindType("TestOnlyType"), &first);
    EXPECT_EQ(TagTypeRegistry::FindType("NoSuchType"), nullptr);
}

TEST_F(TagClassInfoTest, ActorTablesAreNotRegistered) {
    EXPECT_EQ(TagTypeRegistry::FindType("KXActorCategory"), nullptr);
    EXPECT_EQ(TagTypeRegistry::FindType("KXActorData"), nullptr);
    // Finding this type shows the registry is filled, so the two nulls above are not just an empty
    // registry.
    EXPECT_NE(TagTypeRegistry::FindType("KXBossEventThemeGroup"), nullptr);
}

}  // namespace
}  // namespace kx
