/*
 * Fills a sound category with one row by hand, puts a SoundTable over it and looks the same id up
 * repeatedly. The table must hand out one shared row per id, so a change made through one pointer
 * shows through the next lookup.
 */
#include <gtest/gtest.h>

#include <memory>

#include "tables/records/SoundRecords.h"
#include "tables/records/SoundTable.h"

namespace kx {
namespace {

TEST(SoundTableTest, ARowIsMadeOnceSoAVolumeOnePlayerWritesIsTheOneEveryPlayerReads) {
    KXSoundCategory category;
    auto data = std::make_unique<KXSoundData>();
    data->UID = 261123;
    data->Name = "Common_MergeSuccess";
    data->SoundType = SoundType::Effect;
    data->SoundClip = "Sound/Effect/Common_MergeSuccess";
    data->Volume = 0.8f;
    category.Datas.Insert(261123, std::move(data));
    const SoundTable table(category);

    const std::shared_ptr<SoundRow> row = table.GetDataByUID(261123);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Name, "Common_MergeSuccess");
    EXPECT_EQ(row->SoundType, SoundType::Effect);
    EXPECT_EQ(row->SoundClip, "Sound/Effect/Common_MergeSuccess");
    EXPECT_FLOAT_EQ(row->Volume, 0.8f);
    row->Volume = 0.2f;
    // Compares the pointers, so a new row with equal fields would fail here.
    EXPECT_EQ(table.GetDataByUID(261123), row);
    EXPECT_FLOAT_EQ(table.GetDataByUID(261123)->Volume, 0.2f);
    // An id without a row gives null, not an empty row.
    EXPECT_EQ(table.GetDataByUID(1), nullptr);
}

}  // namespace
}  // namespace kx
