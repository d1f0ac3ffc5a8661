/*
 * Pins the byte layout of the binary table format and the way its reader treats damaged input.
 * Most tests write a record with TagBinaryWriter into a ByteWriter, sometimes alter the bytes, and
 * read them back through a ByteReader that carries the file name used in errors. The reader takes
 * fields in the order the writer put them, so one wrong length shifts everything behind it. Damage
 * has to surface as TagFormatError.
 */
#include <gtest/gtest.h>

#include "tables/ByteReader.h"
#include "tables/ByteWriter.h"
#include "tables/TagBinaryReader.h"
#include "tables/TagBinaryWriter.h"
#include "tables/TagFormatError.h"
#include "tables/TagTypeRegistration.h"
#include "tables/records/AchievementRecords.h"
#include "tables/records/ItemRecords.h"
#include "tables/records/StageRecords.h"

namespace kx {
namespace {

class TagBinaryFormatTest : public ::testing::Test {
protected:
    // List and map elements name their record type in the file, so the types are registered before
    // any test reads. This runs once per test, so repeated calls have to be harmless.
    void SetUp() override { TagTypeRegistration::Initialize(); }
};

TEST_F(TagBinaryFormatTest, TextLengthIsUnsignedLeb128) {
    struct Case {
        size_t length;
        std::vector<uint8_t> prefix;
    };
    // Seven bits go in each byte, lowest first, with the top bit set while more follow. 127 still
    // fits in one byte. 300 is 2 * 128 + 44, so it becomes 0x2C with the top bit set, 0xAC, and
    // then 0x02.
    for (const Case& c :
         {Case{0, {0x00}}, Case{127, {0x7F}}, Case{128, {0x80, 0x01}}, Case{300, {0xAC, 0x02}}}) {
        ByteWriter writer;
        writer.WriteText(std::string(c.length, 'a'));
        ASSERT_EQ(writer.Bytes().size(), c.prefix.size() + c.length);
        EXPECT_TRUE(std::equal(c.prefix.begin(), c.prefix.end(), writer.Bytes().begin())) << c.length;
        ByteReader reader(writer.Bytes(), "t");
        EXPECT_EQ(reader.ReadText("text").size(), c.length);
    }
}

TEST_F(TagBinaryFormatTest, ListElementRecordTakesItsHeaderAndBody) {
    KXAchievementData row;
    auto item = std::make_unique<KXAchievementItemData>();
    item->UID = 7;
    // Too large for 32 bits and negative, so a narrowed or unsigned field would not survive the
    // round trip.
    item->GoalValue01 = -5000000000LL;
    item->RewardID = 9;
    row.AchievementItemDatas.push_back(std::move(item));
    ByteWriter writer;
    TagBinaryWriter().WriteObject(writer, row);
    // UID, DescriptionUID, AchievementType, UIOrder, then the list: count 1 and one 58-byte element.
    EXPECT_EQ(writer.Bytes().size(), 4u * 4 + 4 + 58);

    KXAchievementData back;
    ByteReader reader(writer.Bytes(), "achievement");
    TagBinaryReader().ReadObject(reader, back);
    ASSERT_EQ(back.AchievementItemDatas.size(), 1u);
    EXPECT_EQ(back.AchievementItemDatas[0]->GoalValue01, -5000000000LL);
    EXPECT_EQ(back.AchievementItemDatas[0]->RewardID, 9u);
}

TEST_F(TagBinaryFormatTest, EmptyListIsACountOfZero) {
    KXLayerRandomAnimalInfo row;
    ByteWriter writer;
    TagBinaryWriter().WriteObject(writer, row);
    // Three 32-bit zeros: the counts of the two coordinate lists and MakeCount. An empty list
    // leaves nothing but its count.
    EXPECT_EQ(writer.Bytes(), (std::vector<uint8_t>(12, 0)));
}

TEST_F(TagBinaryFormatTest, AnyNonZeroBoolByteIsTrueAndNegativeCountIsEmpty) {
    ByteWriter writer;
    // A negative count is read as an empty list and takes no further bytes. That is why the 4
    // still lands in MakeCount.
    writer.WriteInt32(-3);  // CoordXList
    writer.WriteInt32(0);   // CoordYList
    writer.WriteInt32(4);   // MakeCount
    KXLayerRandomAnimalInfo animal;
    ByteReader reader(writer.Bytes(), "animal");
    TagBinaryReader().ReadObject(reader, animal);
    EXPECT_TRUE(animal.CoordXList.empty());
    EXPECT_EQ(animal.MakeCount, 4);

    std::vector<uint8_t> flag = {2};
    ByteReader flagReader(flag, "flag");
    EXPECT_TRUE(flagReader.ReadBool("flag"));
}

TEST_F(TagBinaryFormatTest, MixedSubclassesKeepTheirTypes) {
    KXItemCategory category;
    auto consume = std::make_unique<KXItemData_Consume>();
    consume->UID = 1;
    consume->SkillRefUID = 77;
    category.Datas.Insert(1, std::move(consume));
    // This row's UID is not set here, yet it is found under 2 after reading, so the lookup goes by
    // the stored map key.
    category.Datas.Insert(2, std::make_unique<KXItemData_Gold>());
    ByteWriter writer;
    TagBinaryWriter().WriteObject(writer, category);
    KXItemCategory back;
    ByteReader reader(writer.Bytes(), "items");
    TagBinaryReader().ReadObject(reader, back);
    ASSERT_EQ(back.Datas.Size(), 2u);
    EXPECT_EQ(back.GetItemByUID(1)->itemType, ItemType::Consume);
    // The subclass field survives only if the element was rebuilt as KXItemData_Consume. Reading
    // it as the base type would lose it and misplace the next element.
    EXPECT_EQ(static_cast<KXItemData_Consume*>(back.GetItemByUID(1))->SkillRefUID, 77u);
    EXPECT_EQ(back.GetItemByUID(2)->itemType, ItemType::Gold);
}

TEST_F(TagBinaryFormatTest, DamageNamesFileAndPosition) {
    KXStageData stage;
    stage.LayerData = std::make_unique<KXLayerData>();
    stage.LayerData->BlockList.push_back(std::make_unique<KXBlockInfo>());
    ByteWriter writer;
    TagBinaryWriter().WriteObject(writer, stage);
    const std::vector<uint8_t>& bytes = writer.Bytes();

    // The cuts fall inside the first field, in the middle, and one byte before the end. The last
    // one catches a reader that lets a short final field pass. size_t{1} gives the braced list one
    // element type, which the loop needs.
    for (size_t cut : {size_t{1}, bytes.size() / 2, bytes.size() - 1}) {
        std::vector<uint8_t> truncated(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
        ByteReader reader(truncated, "Stage_5");
        KXStageData back;
        try {
            TagBinaryReader().ReadObject(reader, back);
            // Reached only when the truncated read did not throw.
            ADD_FAILURE() << "a file cut at " << cut << " was read";
        } catch (const TagFormatError& error) {
            EXPECT_EQ(error.File(), "Stage_5");
            EXPECT_NE(error.Position().find("byte"), std::string::npos);
        }
    }
}

TEST_F(TagBinaryFormatTest, CountBeyondTheRemainingBytesIsDamage) {
    ByteWriter writer;
    // The count claims 2147483647 elements with no bytes behind it. It has to be refused as a
    // format error, so reserving room for that many and failing on memory would not pass this
    // test.
    writer.WriteInt32(0x7FFFFFFF);
    KXLayerRandomAnimalInfo row;
    ByteReader reader(writer.Bytes(), "animal");
    EXPECT_THROW(TagBinaryReader().ReadObject(reader, row), TagFormatError);
}

TEST_F(TagBinaryFormatTest, UnknownOrMismatchedRecordTypeIsDamage) {
    // The bytes mimic a list with one element: the count, then the two texts of its header.
    // "NoSuchType" is not registered, and "KXItemData" is a record type that this list does not
    // hold.
    for (const char* typeName : {"NoSuchType", "KXItemData"}) {
        ByteWriter writer;
        writer.WriteInt32(1);
        writer.WriteText("Tag");
        writer.WriteText(typeName);
        KXLayerTrainRoadInfo row;
        ByteReader reader(writer.Bytes(), "road");
        EXPECT_THROW(TagBinaryReader().ReadObject(reader, row), TagFormatError) << typeName;
    }
}

TEST_F(TagBinaryFormatTest, RepeatedMapKeyIsDamage) {
    KXItemCategory category;
    category.Datas.Insert(1, std::make_unique<KXItemData_Gold>());
    ByteWriter writer;
    TagBinaryWriter().WriteObject(writer, category);
    std::vector<uint8_t> twice = writer.Bytes();
    // The count is stored low byte first, so changing byte 0 turns 1 into 2.
    twice[0] = 2;  // count
    // Appends everything after the 4-byte count again, which repeats the same key and row. The
    // source is the writer's buffer and not `twice`, since a vector must not insert a range of
    // itself.
    twice.insert(twice.end(), writer.Bytes().begin() + 4, writer.Bytes().end());
    KXItemCategory back;
    ByteReader reader(twice, "items");
    EXPECT_THROW(TagBinaryReader().ReadObject(reader, back), TagFormatError);
}

TEST_F(TagBinaryFormatTest, TranslationsResolveFromTheStringTable) {
    TagStringTable table;
    table.Init(LanguageType::ENG, false, 0);
    table.GetOrAddEntry(5).SetText("Gold");
    struct Case {
        uint32_t id;
        std::string expected;
    };
    // Only NameUID is stored; Name is filled from the string table during the read. Id 0 means no
    // text and leaves the old value, 5 is in the table, and 6 is not, so it gives the placeholder.
    for (const Case& c : {Case{0, "kept"}, Case{5, "Gold"}, Case{6, "[EmptyString]"}}) {
        KXItemData item;
        item.NameUID = c.id;
        ByteWriter writer;
        TagBinaryWriter().WriteObject(writer, item);
        KXItemData back;
        back.Name = "kept";
        TagBinaryReader reader;
        reader.SetStringTable(&table);
        ByteReader bytes(writer.Bytes(), "item");
        reader.ReadObject(bytes, back);
        EXPECT_EQ(back.Name, c.expected) << c.id;
    }
}

TEST_F(TagBinaryFormatTest, BytesAfterTheLayoutAreNotRead) {
    KXLayerPortalInfo portal;
    portal.DestCoordY = 3;
    ByteWriter writer;
    TagBinaryWriter().WriteObject(writer, portal);
    std::vector<uint8_t> longer = writer.Bytes();
    longer.push_back(0xEE);
    KXLayerPortalInfo back;
    ByteReader reader(longer, "portal");
    TagBinaryReader().ReadObject(reader, back);
    EXPECT_EQ(back.DestCoordY, 3);
    // The reader stops after the last member it knows and reports nothing, so the extra byte stays
    // unread. A caller that wants to detect trailing data has to check Remaining itself.
    EXPECT_EQ(reader.Remaining(), 1u);
}

}  // namespace
}  // namespace kx
