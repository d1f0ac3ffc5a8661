/*
 * Pins down the bytes in which a GameRecord is stored, the CRC of a stage layout and the building
 * of a record from start parameters and the command log. Encode writes little-endian fields
 * followed by two counted arrays; Decode reads them back and throws GameRecordReadError on damaged
 * input. Decode reads past the build number only if it equals AppEnvironment::AndroidBuildNumber,
 * which the fixture therefore sets. BuildGameRecord stamps that same number into a new record and
 * returns nothing if the record can't be made.
 */
#include "ingame/resume/GameRecordCodec.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <vector>

#include "foundation/env/AppEnvironment.h"
#include "foundation/util/Crc32.h"
#include "ingame/commands/IngameCommandQueue.h"
#include "ingame/resume/GameRecordBuilder.h"
#include "ingame/resume/GameRecordReadError.h"
#include "ingame/resume/StageLayoutCrc.h"
#include "ingame/setup/IngameStartParams.h"
#include "tables/records/StageRecords.h"

namespace kx {
namespace {

// The build number is a global, so it goes back to 0 after each test and doesn't leak into others.
class GameRecordCodecTest : public ::testing::Test {
protected:
    void SetUp() override { AppEnvironment::AndroidBuildNumber = 7; }
    void TearDown() override { AppEnvironment::AndroidBuildNumber = 0; }
};

TEST_F(GameRecordCodecTest, EmptyRecordIsFortyBytesAndRoundTrips) {
    GameRecord record;
    record.BuildNumber = 7;
    record.FieldLevel = -3;
    record.StageUID = 0xA1B2C3D4;
    record.LayoutCrc = 0xFFFFFFFF;
    record.RandomSeed = 99;
    record.PlayTime = 61;
    record.StageKind = 1;

    const std::vector<std::uint8_t> bytes = GameRecordCodec::Encode(record);

    // Eight fixed fields and two counts of four bytes each make 40; an empty array still writes
    // its count.
    const std::vector<std::uint8_t> expected = {7,    0,    0,    0,     // build number
                                                0,    0,    0,    0,     // reserved
                                                0xFD, 0xFF, 0xFF, 0xFF,  // field level -3
                                                0xD4, 0xC3, 0xB2, 0xA1,  // stage uid
                                                0xFF, 0xFF, 0xFF, 0xFF,  // layout crc
                                                99,   0,    0,    0,     // seed
                                                61,   0,    0,    0,     // play time
                                                1,    0,    0,    0,     // stage kind
                                                0,    0,    0,    0,     // items
                                                0,    0,    0,    0};    // commands
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(GameRecordCodec::Decode(bytes), record);
}

TEST_F(GameRecordCodecTest, ItemsTakeSixBytesAndCommandsEight) {
    GameRecord record;
    record.BuildNumber = 7;
    // An item is a four-byte id and a two-byte count, so 65535 is the largest count that fits.
    record.Items = {{0x01020304, 0x0506}, {9, 65535}};
    record.Commands = {IngameCommand::Create(IngameCommandType::SwapBlock, 17, 25, 0),
                       IngameCommand::Create(IngameCommandType::UseItem, 2, 0, 255),
                       IngameCommand::Create(IngameCommandType::UseGoldBox, 0xFFFFFFFF, 0, 0)};

    const std::vector<std::uint8_t> bytes = GameRecordCodec::Encode(record);

    ASSERT_EQ(bytes.size(), 40u + 6 * 2 + 8 * 3);
    // The item count fills bytes 32 to 35 and the first item bytes 36 to 41, lowest byte first.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 32, bytes.begin() + 42),
              (std::vector<std::uint8_t>{2, 0, 0, 0, 0x04, 0x03, 0x02, 0x01, 0x06, 0x05}));
    // 32 bytes of fields, 4 of count and 12 of items put the command count at byte 48 and the
    // first command at 52.
    EXPECT_EQ(bytes[48], 3);  // command count after the two items
    // The type takes the low 4 bits and adds nothing for SwapBlock, the first value starts at bit
    // 4 and the second at bit 36. For 17 and 25 the bytes are 10 01 00 00 90 01 00 00 in hex.
    const std::uint64_t firstCommand = std::uint64_t{17} << 4 | std::uint64_t{25} << 36;
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(bytes[52 + static_cast<std::size_t>(i)],
                  static_cast<std::uint8_t>(firstCommand >> (8 * i)));
    }
    EXPECT_EQ(GameRecordCodec::Decode(bytes), record);
}

TEST_F(GameRecordCodecTest, CommandPacking) {
    const IngameCommand swap = IngameCommand::Create(IngameCommandType::SwapBlock, 17, 25, 0);
    EXPECT_EQ(GameRecordCodec::PackCommand(swap), std::uint64_t{17} << 4 | std::uint64_t{25} << 36);
    EXPECT_EQ(GameRecordCodec::UnpackCommand(GameRecordCodec::PackCommand(swap)), swap);

    const IngameCommand item =
        IngameCommand::Create(IngameCommandType::BuyItemCashShop, 0xFFFFFFFF, 255, 255);
    // With each value at its largest, 4 + 32 + 8 + 8 bits are used, so bits 52 and up stay zero.
    EXPECT_EQ(GameRecordCodec::PackCommand(item) >> 52, 0u);
    EXPECT_EQ(GameRecordCodec::UnpackCommand(GameRecordCodec::PackCommand(item)), item);

    EXPECT_TRUE(GameRecordCodec::CanPack(item));
    // The second and third values have 8 bits each, so 256 and 300 don't fit, while the first may
    // use all of its 32 bits.
    EXPECT_FALSE(GameRecordCodec::CanPack(IngameCommand::Create(IngameCommandType::SwapBlock, 1, 256, 0)));
    EXPECT_FALSE(GameRecordCodec::CanPack(IngameCommand::Create(IngameCommandType::UseItem, 0, 1, 300)));
}

TEST_F(GameRecordCodecTest, OtherBuildStopsAfterTheBuildNumber) {
    // Too short for a whole record, yet no error: build 8 isn't the running build 7, so Decode
    // stops there and leaves the other fields at their defaults. The layout after the number may
    // differ between builds.
    const std::vector<std::uint8_t> bytes = {8, 0, 0, 0};
    const GameRecord record = GameRecordCodec::Decode(bytes);
    EXPECT_EQ(record.BuildNumber, 8);
    EXPECT_EQ(record.StageUID, 0u);
}

TEST_F(GameRecordCodecTest, DamagedArraysFailToRead) {
    GameRecord record;
    record.BuildNumber = 7;
    record.Items = {{1, 1}};
    record.Commands = {IngameCommand::Create(IngameCommandType::SwapBlock, 1, 2, 0)};
    const std::vector<std::uint8_t> good = GameRecordCodec::Encode(record);

    std::vector<std::vector<std::uint8_t>> damaged;
    // The full record has 40 + 6 + 8 = 54 bytes. Lengths 0 and 3 end inside the build number, 20
    // ends before the seed and 53 cuts the last command short.
    for (std::size_t length : {std::size_t{0}, std::size_t{3}, std::size_t{20}, good.size() - 1}) {
        damaged.emplace_back(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(length));
    }
    // The count's lowest byte is 32 and its highest 35. 0xFF in byte 35 sets the sign bit and
    // makes the count negative; 0xFF in byte 32 alone makes it 255, with only one item stored.
    damaged.push_back(good);
    damaged.back()[32] = 0xFF;  // item count -1
    damaged.back()[35] = 0xFF;
    damaged.push_back(good);
    damaged.back()[32] = 0xFF;  // an item count far beyond the array
    damaged.push_back(good);
    damaged.back().push_back(0);  // a trailing byte

    for (const auto& bytes : damaged) {
        EXPECT_THROW(GameRecordCodec::Decode(bytes), GameRecordReadError) << bytes.size();
    }
}

TEST(StageLayoutCrcTest, HashesTenBytesPerRow) {
    KXStageData stage;
    // No stage, no layer and an empty block list all give 0, which is also the CRC-32 of no bytes.
    EXPECT_EQ(StageLayoutCrc::Compute(nullptr), 0u);
    EXPECT_EQ(StageLayoutCrc::Compute(&stage), 0u);
    stage.LayerData = std::make_unique<KXLayerData>();
    EXPECT_EQ(StageLayoutCrc::Compute(&stage), 0u);

    auto row = std::make_unique<KXBlockInfo>();
    row->BlockType = BlockType::Red;
    row->X = 3;
    row->Y = 4;
    stage.LayerData->BlockList.push_back(std::move(row));
    // CRC-32 of 04 00 00 00 00 00 00 00 03 04, as zlib gives it.
    EXPECT_EQ(StageLayoutCrc::Compute(&stage), 0xC6215FD6u);

    const std::uint32_t before = StageLayoutCrc::Compute(&stage);
    stage.LayerData->BlockList[0]->Value02 = 1;
    EXPECT_NE(StageLayoutCrc::Compute(&stage), before);
}

// A stage entered again gives its CRC without hashing anew, but never another layout's: stages taken in
// turn, a row changed in place and changed back, and a row added each give their own.
TEST(StageLayoutCrcTest, ALayoutEnteredAgainKeepsItsOwnCrc) {
    // X counts up from 0, so the same kinds in another order make a different layout.
    const auto stageOf = [](std::initializer_list<BlockType> kinds) {
        KXStageData stage;
        stage.LayerData = std::make_unique<KXLayerData>();
        std::int32_t x = 0;
        for (const BlockType kind : kinds) {
            auto row = std::make_unique<KXBlockInfo>();
            row->BlockType = kind;
            row->X = x++;
            stage.LayerData->BlockList.push_back(std::move(row));
        }
        return stage;
    };
    // Works out the expected CRC apart from StageLayoutCrc, with kind, X and zeros for the rest.
    // It is right only for rows whose other fields are zero, as they are here.
    const auto crcOf = [](const KXStageData& stage) {
        std::vector<std::uint8_t> bytes;
        for (const auto& row : stage.LayerData->BlockList) {
            const std::uint8_t kind = static_cast<std::uint8_t>(row->BlockType);
            bytes.insert(bytes.end(), {kind, 0, 0, 0, 0, 0, 0, 0, static_cast<std::uint8_t>(row->X), 0});
        }
        Crc32::Accumulator crc;
        crc.Append(bytes);
        return crc.GetValue();
    };
    KXStageData first = stageOf({BlockType::Red, BlockType::Green});
    KXStageData second = stageOf({BlockType::Green, BlockType::Red});
    const std::uint32_t firstCrc = crcOf(first);
    const std::uint32_t secondCrc = crcOf(second);
    ASSERT_NE(firstCrc, secondCrc);
    // Calls for the same and for the other layout alternate, so a remembered CRC has to be matched
    // to its own layout and not just to the latest call.
    for (int turn = 0; turn < 2; ++turn) {
        EXPECT_EQ(StageLayoutCrc::Compute(&first), firstCrc);
        EXPECT_EQ(StageLayoutCrc::Compute(&first), firstCrc);
        EXPECT_EQ(StageLayoutCrc::Compute(&second), secondCrc);
    }
    // The stage, its list and the number of rows stay the same, so only the row's contents can
    // show that the CRC has to change.
    first.LayerData->BlockList[1]->BlockType = BlockType::Red;
    EXPECT_EQ(StageLayoutCrc::Compute(&first), crcOf(first));
    EXPECT_NE(StageLayoutCrc::Compute(&first), firstCrc);
    first.LayerData->BlockList[1]->BlockType = BlockType::Green;
    EXPECT_EQ(StageLayoutCrc::Compute(&first), firstCrc);
    auto added = std::make_unique<KXBlockInfo>();
    first.LayerData->BlockList.push_back(std::move(added));
    EXPECT_EQ(StageLayoutCrc::Compute(&first), crcOf(first));
    EXPECT_NE(StageLayoutCrc::Compute(&first), firstCrc);
}

TEST_F(GameRecordCodecTest, BuildGameRecordCopiesTheStageAndItsLog) {
    IngameStartParams params;
    params.FieldLevel = 12;
    params.StageKind = StageKind::NormalRandom;
    params.StageSetup.StageUID = 300;
    params.StageSetup.LayoutCrc = 0xCAFE;
    // 70000 is beyond the two-byte count. The record holds 65535, the nearest value that fits,
    // where plain truncation would leave 4464.
    params.PlayerData.StartItems = {{101, 70000}, {102, 4}};
    IngameCommandQueue queue;
    queue.AddToLog(IngameCommandType::SwapBlock, 3, 4, 0);
    queue.AddToLog(IngameCommandType::UseItem, 1, 0, 0);

    const auto record = BuildGameRecord(&params, &queue, 4321, 88);

    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->BuildNumber, 7);
    EXPECT_EQ(record->FieldLevel, 12);
    EXPECT_EQ(record->StageUID, 300u);
    EXPECT_EQ(record->LayoutCrc, 0xCAFEu);
    EXPECT_EQ(record->RandomSeed, 4321);
    EXPECT_EQ(record->PlayTime, 88);
    // The record keeps the kind as a number, and NormalRandom is 1.
    EXPECT_EQ(record->StageKind, 1);
    EXPECT_EQ(record->Items, (std::vector<GameRecordItem>{{101, 65535}, {102, 4}}));
    ASSERT_EQ(record->Commands.size(), 2u);
    EXPECT_EQ(record->Commands[1], IngameCommand::Create(IngameCommandType::UseItem, 1, 0, 0));

    EXPECT_FALSE(BuildGameRecord(nullptr, &queue, 0, 0).has_value());
    EXPECT_FALSE(BuildGameRecord(&params, nullptr, 0, 0).has_value());
    // 256 doesn't fit the second value's 8 bits. One such command refuses the whole record, so a
    // log is never stored with a command missing or altered.
    queue.AddToLog(IngameCommandType::SwapBlock, 255, 256, 0);
    EXPECT_FALSE(BuildGameRecord(&params, &queue, 0, 0).has_value());
}

}  // namespace
}  // namespace kx
