/*
 * Checks the text form of the tables: a root text that names the categories, and category texts
 * made of an option block followed by nested member blocks. Handwritten bodies go through Read,
 * which supplies the surrounding headers, and pin how the reader treats odd or broken input.
 * Records built in code go through RoundTrip, which writes and rereads them. Broken input has
 * three outcomes that callers must tell apart: a null result, a TagFormatError, or a member left
 * at its default.
 */
#include <gtest/gtest.h>

#include "tables/TagFormatError.h"
#include "tables/TagTextReader.h"
#include "tables/TagTextWriter.h"
#include "tables/TagTypeRegistration.h"
#include "tables/records/AIRecords.h"
#include "tables/records/ContentsRecords.h"
#include "tables/records/ItemRecords.h"
#include "tables/records/LoadingRecords.h"
#include "tables/records/ShopRecords.h"
#include "tables/records/TutorialRecords.h"

namespace kx {
namespace {

class TagTextFormatTest : public ::testing::Test {
protected:
    // The headers name types as text, so the types must be registered before a reader can look
    // them up.
    void SetUp() override { TagTypeRegistration::Initialize(); }

    // Wraps the member blocks in a complete category text. The type goes into both headers, so a
    // test can swap it in one place; the body must bring its own tabs and blank lines.
    std::unique_ptr<DataCategory> Read(const std::string& body, const std::string& type = "KXAICategory",
                                       const std::string& options = "\t<IsUseConvertPropString:False>\n") {
        std::string text = "<CategoryOptionData:AICategory$1.0$" + type + ">\n{\n" + options +
                           "}\n<AICategory$" + type + "$$>\n{\n" + body + "}\n";
        return TagTextReader().ReadCategory(text, "TagRoot_AICategory.txt");
    }
};

// Serves both as reader input and as the exact output expected of the writer, so every tab and
// line break counts. 65793 is 0x010101: major, minor and build are each 1.
const char* kRoot =
    "{\n\t\"Name\":\"TagRoot\"\n\t\"Version\":65793\n\t\"CategoryCount\":1\n\t\"CategoryList\":\n\t{"
    "\n\t\t\"ItemCategory\"\n"
    "\t}\n}\n";

TEST_F(TagTextFormatTest, RootTextGivesNameVersionAndCategories) {
    auto root = TagTextReader().ParseRoot(kRoot, LanguageType::KOR, false, 0);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "TagRoot");
    EXPECT_EQ(root->Version().Value, 65793u);
    EXPECT_EQ(root->CategoryNames(), std::vector<std::string>{"ItemCategory"});

    std::string text = kRoot;
    // The searched name with its closing quote is 13 characters long, so the cut falls right
    // behind it and drops the closing braces. A text that ends early gives null.
    std::string cut = text.substr(0, text.find("ItemCategory\"") + 13);
    EXPECT_EQ(TagTextReader().ParseRoot(cut, LanguageType::KOR, false, 0), nullptr);

    std::string spaced = text;
    // One space before the number is enough to make the root throw instead of answering null.
    spaced.replace(spaced.find(":65793"), 6, ": 65793");
    EXPECT_THROW(TagTextReader().ParseRoot(spaced, LanguageType::KOR, false, 0), TagFormatError);
}

TEST_F(TagTextFormatTest, WriterProducesTheRootLayout) {
    TagRootData root("TagRoot");
    root.Version().Value = 65793;
    auto items = std::make_unique<KXItemCategory>();
    items->Name = "ItemCategory";
    root.AddCategory(std::move(items), false);
    EXPECT_EQ(TagTextWriter().ToText(root), kRoot);
}

TEST_F(TagTextFormatTest, OptionBlockSetsOptionBits) {
    // Without any option line the whole category is refused, even though its body is valid.
    EXPECT_EQ(Read("", "KXAICategory", ""), nullptr);
    auto category = Read("", "KXAICategory", "\t<IsUseConvertValueString:true>\n");
    ASSERT_NE(category, nullptr);
    // 16 is a single bit, the one this option sets. The lower-case "true" is accepted although the
    // writer spells its values with a capital.
    EXPECT_EQ(category->Options, 16u);
    // The type is a record, not a category, so it cannot be the outermost object.
    EXPECT_EQ(Read("", "KXAIBlockPointData"), nullptr);
}

TEST_F(TagTextFormatTest, PlainValuesConvertOrFail) {
    // Spaces around a number are allowed, as in { -7 }, but empty braces and letters throw rather
    // than leave the member at zero.
    auto category =
        Read("\t<MissRate$System.Single$$>\n\t{0.25}\n\n\t<BestYLowPosPoint$System.Int32$$>\n\t{ -7 }\n\n");
    ASSERT_NE(category, nullptr);
    auto& ai = static_cast<KXAICategory&>(*category);
    EXPECT_FLOAT_EQ(ai.MissRate, 0.25f);
    EXPECT_EQ(ai.BestYLowPosPoint, -7);
    EXPECT_THROW(Read("\t<BestYLowPosPoint$System.Int32$$>\n\t{}\n\n"), TagFormatError);
    EXPECT_THROW(Read("\t<BestYLowPosPoint$System.Int32$$>\n\t{x}\n\n"), TagFormatError);
}

TEST_F(TagTextFormatTest, UnknownMemberBlockIsSkippedWhole) {
    // The unknown block has braces inside braces. Skipping must match them in pairs: stopping at
    // the first closing brace would leave the reader inside the block, and the member after it
    // would be lost.
    auto category = Read(
        "\t<Missing$System.Int32$$>\n\t{\n\t\t{ {1} }\n\t}\n\n\t<MissionAddBount$System.Int32$$>\n\t{3}\n\n");
    ASSERT_NE(category, nullptr);
    EXPECT_EQ(static_cast<KXAICategory&>(*category).MissionAddBount, 3);
}

TEST_F(TagTextFormatTest, HeaderWithThreeFieldsEndsTheObjectAtItsBlock) {
    // The first header is one $ short. Reading of the object stops there without an error, so
    // neither the 3 nor the well-formed 4 after it arrives.
    auto category =
        Read("\t<MissionAddBount$System.Int32$>\n\t{3}\n\n\t<BestYLowPosPoint$System.Int32$$>\n\t{4}\n\n");
    ASSERT_NE(category, nullptr);
    EXPECT_EQ(static_cast<KXAICategory&>(*category).MissionAddBount, 0);
    EXPECT_EQ(static_cast<KXAICategory&>(*category).BestYLowPosPoint, 0);
}

TEST_F(TagTextFormatTest, EnumNamesAndUnknownNames) {
    // The list block holds one block per element, each with its own header. GimmickHit is a known
    // name; Nothing is not, and it reads as None instead of failing the category.
    auto category = Read(
        "\t<AIBlockPointDataList$List(KXAIBlockPointData)$KXAIBlockPointData$>\n\t{\n"
        "\t\t<AIBlockPointData$KXAIBlockPointData$$>\n\t\t{\n\t\t\t<PointType$AIPointType$$>\n\t\t\t{"
        "GimmickHit}\n\n"
        "\t\t\t<BlockTypeExt$GimmickType$$>\n\t\t\t{Nothing}\n\n\t\t}\n\n\t}\n\n");
    ASSERT_NE(category, nullptr);
    auto& ai = static_cast<KXAICategory&>(*category);
    ASSERT_EQ(ai.AIBlockPointDataList.size(), 1u);
    EXPECT_EQ(ai.AIBlockPointDataList[0]->PointType, AIPointType::GimmickHit);
    EXPECT_EQ(ai.AIBlockPointDataList[0]->BlockTypeExt, GimmickType::None);
}

// Writes a category and reads it back through the text form.
template <class T>
std::unique_ptr<T> RoundTrip(T& category, std::string* text = nullptr) {
    // The writer needs a root beside the category, but the category is never added to it and stays
    // with the caller.
    TagRootData root("TagRoot");
    root.Init(LanguageType::KOR, false, 0);
    std::string written = TagTextWriter().CategoryToText(root, category);
    if (text != nullptr) {
        *text = written;
    }
    auto back = TagTextReader().ReadCategory(written, "round trip");
    // A failed read or a result of another type comes out as null, so callers check the pointer
    // before using it.
    return std::unique_ptr<T>(dynamic_cast<T*>(back.release()));
}

TEST_F(TagTextFormatTest, TextsWithQuotesBracesAndBackquotesSurvive) {
    KXShopCategory shop;
    shop.Name = "ShopCategory";
    auto data = std::make_unique<KXShopData>();
    auto item = std::make_unique<KXShopItemData>();
    // Each of these characters also means something in the text form: quotes, braces and
    // backquotes delimit values. A brace inside a text must not close its block.
    item->Desc = "a \"}\" b } c ` d \\ e {";
    // The empty key in the middle must keep its place; dropping it would shift the third key to
    // second.
    item->ShopItemKeys = {"x}y", "", "\"q\""};
    data->ShopItemDatas.push_back(std::move(item));
    shop.Datas.Insert(4, std::move(data));
    auto back = RoundTrip(shop);
    ASSERT_NE(back, nullptr);
    ASSERT_NE(back->GetByID(4), nullptr);
    const KXShopItemData& read = *back->GetByID(4)->ShopItemDatas.at(0);
    EXPECT_EQ(read.Desc, "a \"}\" b } c ` d \\ e {");
    EXPECT_EQ(read.ShopItemKeys, (std::vector<std::string>{"x}y", "", "\"q\""}));
}

TEST_F(TagTextFormatTest, NegativeMapKeysKeepTheirSign) {
    KXLoadingCategory loading;
    loading.Name = "LoadingCategory";
    // Map keys are signed here. The text is searched for "-5," as well, so a sign lost in writing
    // is told apart from one lost in reading.
    loading.Datas.Insert(-5, std::make_unique<KXLoadingGroupData>());
    loading.Datas.Insert(2, std::make_unique<KXLoadingGroupData>());
    std::string text;
    auto back = RoundTrip(loading, &text);
    ASSERT_NE(back, nullptr);
    EXPECT_NE(text.find("-5,"), std::string::npos);
    EXPECT_NE(back->Datas.Find(-5), nullptr);
    EXPECT_NE(back->Datas.Find(2), nullptr);
}

TEST_F(TagTextFormatTest, AbsentClassMemberReadsAsDefaultRecord) {
    KXTutorialCategory tutorials;
    tutorials.Name = "TutorialCategory";
    auto tutorial = std::make_unique<KXTutorialData>();
    tutorial->UID = 3;
    tutorials.Datas.push_back(std::move(tutorial));
    auto back = RoundTrip(tutorials);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->Datas.size(), 1u);
    // The condition was never set before writing, yet the reader supplies a record with default
    // values, so code using the tutorial can rely on the pointer.
    ASSERT_NE(back->Datas[0]->StartConditionData, nullptr);
    EXPECT_EQ(back->Datas[0]->StartConditionData->Value1, 0u);
}

TEST_F(TagTextFormatTest, EveryValueBlockIsFollowedByAnEmptyLine) {
    KXIngameCommonCategory empty;
    empty.Name = "IngameCommonCategory";
    std::string text;
    ASSERT_NE(RoundTrip(empty, &text), nullptr);
    // A category without member blocks still gets both option lines and an empty body, and the
    // reader takes that text back.
    EXPECT_EQ(text,
              "<CategoryOptionData:IngameCommonCategory$1.0$KXIngameCommonCategory>\n{\n"
              "\t<IsUseConvertPropString:False>\n\t<IsUseConvertValueString:False>\n}\n"
              "<IngameCommonCategory$KXIngameCommonCategory$$>\n{\n}\n");

    KXAICategory ai;
    ai.Name = "AICategory";
    // Small enough to be written with an exponent. The search runs on into the next header, which
    // pins the one empty line between two blocks.
    ai.MissRate = 1e-05f;
    ASSERT_NE(RoundTrip(ai, &text), nullptr);
    EXPECT_NE(text.find("\t<MissRate$System.Single$$>\n\t{1e-05}\n\n\t<BestYLowPosPoint"), std::string::npos);
}

TEST_F(TagTextFormatTest, EditorModeTracksHighestUniqueIds) {
    KXItemCategory items;
    items.Name = "ItemCategory";
    // Category byte 5 gets indexes 1 and 3, byte 4 gets index 2, so the highest per byte are 3 and
    // 2.
    for (uint32_t uid : {TagUID::Pack(5, 1), TagUID::Pack(5, 3), TagUID::Pack(4, 2)}) {
        auto gold = std::make_unique<KXItemData_Gold>();
        gold->UID = uid;
        items.Datas.Insert(uid, std::move(gold));
    }
    TagRootData root("TagRoot");
    std::string text = TagTextWriter().CategoryToText(root, items);
    for (bool editing : {true, false}) {
        TagTextReader reader;
        // The editing flag reaches the reader through the root, so the root must be parsed before
        // the category for the indexes to be tracked.
        reader.ParseRoot(kRoot, LanguageType::KOR, editing, 0);
        ASSERT_NE(reader.ReadCategory(text), nullptr);
        if (editing) {
            EXPECT_EQ(reader.GetHighestIndexPerCategory(), (std::map<uint8_t, uint32_t>{{4, 2}, {5, 3}}));
        } else {
            EXPECT_TRUE(reader.GetHighestIndexPerCategory().empty());
        }
    }
}

}  // namespace
}  // namespace kx
