// The storage a binary read fills: rows side by side in blocks, texts side by side in an arena, ids in a
// flat index, plain members at their measured places. What a caller reads must not depend on it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tables/ByteReader.h"
#include "tables/ByteWriter.h"
#include "tables/TagBinaryReader.h"
#include "tables/TagBinaryWriter.h"
#include "tables/TagIdIndex.h"
#include "tables/TagStringTable.h"
#include "tables/TagTypeBuilder.h"
#include "tables/TagTypeRegistration.h"
#include "tables/records/ItemRecords.h"

namespace kx {
namespace {

class TagStorageTest : public ::testing::Test {
protected:
    void SetUp() override { TagTypeRegistration::Initialize(); }
};

std::string ItemIcon(uint32_t uid) {
    return "an icon name long enough to leave the small-text buffer " + std::to_string(uid);
}

// A category of `count` items of two subclasses, written as the table tool writes it.
std::vector<uint8_t> ItemCategoryBytes(uint32_t count) {
    KXItemCategory items;
    for (uint32_t uid = 1; uid <= count; ++uid) {
        std::unique_ptr<KXItemData> item =
            ItemDataFactory::CreateItemData(uid % 2 == 0 ? ItemType::Building : ItemType::Gold);
        item->UID = uid;
        item->IconSprite = ItemIcon(uid);
        items.Datas.Insert(uid, std::move(item));
    }
    ByteWriter writer;
    TagBinaryWriter().WriteObject(writer, items);
    return writer.Bytes();
}

TEST_F(TagStorageTest, RecordsOutliveTheirReaderAndTheCategoryTheyCameFrom) {
    // Enough records to fill several blocks.
    const std::vector<uint8_t> bytes = ItemCategoryBytes(3000);
    std::unique_ptr<KXItemData> kept;
    {
        auto items = std::make_unique<KXItemCategory>();
        {
            TagBinaryReader reader;
            ByteReader file(bytes, "items");
            reader.ReadObject(file, *items);
        }
        ASSERT_EQ(items->Datas.Size(), 3000u);
        for (uint32_t uid : {1u, 2u, 1500u, 3000u}) {
            const KXItemData* item = items->GetItemByUID(uid);
            ASSERT_NE(item, nullptr) << uid;
            EXPECT_EQ(item->IconSprite, ItemIcon(uid));
            EXPECT_EQ(item->GetTagType().FullName(),
                      uid % 2 == 0 ? "KXItemData_Building" : "KXItemData_Gold");
        }
        kept = items->Datas.Extract(1777);
    }
    // The category and every other record of its blocks are gone; the one taken out stays whole.
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->UID, 1777u);
    EXPECT_EQ(kept->IconSprite, ItemIcon(1777));
}

TEST_F(TagStorageTest, RunTimeTextsReadBackAsWrittenHoweverManyAndLong) {
    // Texts of every length class: empty, short, a two-byte length, longer than an arena block.
    const std::vector<size_t> lengths = {0, 1, 15, 16, 127, 128, 300, 5000, 70000};
    std::vector<std::string> korean;
    ByteWriter writer;
    writer.WriteUInt32(0);
    writer.WriteInt32(2000);
    for (uint32_t i = 0; i < 2000; ++i) {
        const size_t length = lengths[i % lengths.size()];
        korean.push_back(std::string(length, static_cast<char>('a' + i % 26)));
        writer.WriteInt32(2);
        writer.WriteUInt32((i + 1) << 8);
        writer.WriteInt32(static_cast<int32_t>(LanguageType::ENG));
        writer.WriteText("english");
        writer.WriteInt32(static_cast<int32_t>(LanguageType::KOR));
        writer.WriteText(korean.back());
    }
    TagStringTable table;
    table.Init(LanguageType::KOR, false, 0);
    ByteReader reader(writer.Bytes(), "TagRoot_S");
    ASSERT_TRUE(table.ReadBinary(reader));
    ASSERT_EQ(table.Count(), 2000);
    for (uint32_t i = 0; i < 2000; ++i) {
        // An empty text answers none here, as the English one is not empty.
        const std::optional<std::string> expected =
            korean[i].empty() ? std::nullopt : std::optional<std::string>(korean[i]);
        ASSERT_EQ(table.GetText((i + 1) << 8), expected) << i;
    }
    // A text set by hand joins the arena, and the texts read before it stay.
    table.GetOrAddEntry(7).SetText("set by hand");
    EXPECT_EQ(table.GetText(7), std::string("set by hand"));
    EXPECT_EQ(table.GetText(2 << 8), korean[1]);
}

TEST_F(TagStorageTest, TheIdIndexFindsEveryKeyThroughCollisionsAndGrowth) {
    TagIdIndex<uint32_t> index;
    std::vector<uint32_t> keys = {0, 0xFFFFFFFFu, 1, 256, 512};
    // Ids that differ only in their index bits, above one category byte, as the tables' ids do.
    for (uint32_t i = 1; i <= 3000; ++i) {
        keys.push_back((i << 8) | 3);
    }
    for (uint32_t i = 0; i < keys.size(); ++i) {
        ASSERT_TRUE(index.Insert(keys[i], i)) << keys[i];
    }
    EXPECT_FALSE(index.Insert(256, 99));
    EXPECT_EQ(index.Size(), keys.size());
    for (uint32_t i = 0; i < keys.size(); ++i) {
        ASSERT_EQ(index.Find(keys[i]), i) << keys[i];
    }
    EXPECT_EQ(index.Find(2), index.kNone);
    index.Clear();
    EXPECT_EQ(index.Find(0), index.kNone);
}

// A record whose declared kinds do not all match its members' types.
class MismatchedRow : public DataRow {
    KX_TAG_ROW()
public:
    int32_t Count = 5;
    int32_t Level = 0;
    std::string Label = "kept";
    ItemType Kind = ItemType::None;
};

KX_TAG_ROW_DEFINE(MismatchedRow, TagTypeBuilder<MismatchedRow>("TestMismatchedRow", DataRow::StaticType())
                                     .ClassTag("MismatchedRow")
                                     .Field(TagPropertyType::UInt, "Count", &MismatchedRow::Count)
                                     .Field(TagPropertyType::Int, "Level", &MismatchedRow::Level)
                                     .Field(TagPropertyType::Sprite, "Label", &MismatchedRow::Label)
                                     .Enum("Kind", &MismatchedRow::Kind))

TEST_F(TagStorageTest, AMemberThatCannotTakeItsKindKeepsItsValueAndTheRestStillRead) {
    ByteWriter writer;
    writer.WriteUInt32(77);  // Count: a UInt for a signed member
    writer.WriteInt32(-3);   // Level
    writer.WriteText("sprite");
    writer.WriteInt32(static_cast<int32_t>(ItemType::Gold));
    MismatchedRow row;
    ByteReader reader(writer.Bytes(), "row");
    TagBinaryReader().ReadObject(reader, row);
    EXPECT_EQ(row.Count, 5);
    EXPECT_EQ(row.Level, -3);
    EXPECT_EQ(row.Label, "sprite");
    EXPECT_EQ(row.Kind, ItemType::Gold);
    EXPECT_EQ(reader.Remaining(), 0u);
}

}  // namespace
}  // namespace kx
