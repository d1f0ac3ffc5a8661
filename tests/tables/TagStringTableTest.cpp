/*
 * Fills a string table from its text form, its binary form or by hand, and checks what a lookup by
 * id answers. Each table gets its language and its editing flag from Init before anything else is
 * done with it. An editing table holds several languages and hands out ids; a running one answers
 * in its own language alone. Several tests write a form from one table and read it into a fresh
 * one, which checks writer and reader together.
 */
#include <gtest/gtest.h>

#include "tables/TagStringTable.h"
#include "tables/TagUID.h"

namespace kx {
namespace {

// Copies both texts in unescaped, so neither may contain a backquote, which would end the text
// early.
std::string Entry(uint32_t id, const std::string& kor, const std::string& eng) {
    return "\t\t" + std::to_string(id) + ":{\n\t\t\t\"KOR\":`" + kor + "`\n\t\t\t\"ENG\":`" + eng +
           "`\n\t\t}\n";
}

// A text written empty is a text where the English one is empty too (a date's day has no English suffix)
// and a missing translation where it is not, in both file forms.
TEST(TagStringTableTest, AnEmptyTextIsATextOnlyWhereTheEnglishIsEmptyToo) {
    const std::string form =
        "{\n\t{\n"
        "\t\t257:{\n\t\t\t\"KOR\":`골드`\n\t\t\t\"ENG\":`Gold`\n\t\t\t\"DE\":``\n\t\t}\n"
        "\t\t513:{\n\t\t\t\"KOR\":`일`\n\t\t\t\"ENG\":``\n\t\t\t\"DE\":``\n\t\t}\n"
        "\t}\n}\n";
    // The bytes have to come from an editing table: a running one drops the other languages, and
    // the English text decides what an empty German one means.
    TagStringTable editing;
    editing.Init(LanguageType::KOR, true, 0);
    ASSERT_TRUE(editing.ParseText(form));
    ByteWriter writer;
    ASSERT_TRUE(editing.WriteBinary(writer));
    for (const bool binary : {false, true}) {
        TagStringTable table;
        table.Init(LanguageType::DE, false, 0);
        if (binary) {
            ByteReader reader(writer.Bytes(), "TagRoot_S");
            ASSERT_TRUE(table.ReadBinary(reader));
        } else {
            ASSERT_TRUE(table.ParseText(form));
        }
        EXPECT_EQ(table.GetText(257), std::nullopt) << "German has no word for gold: binary " << binary;
        EXPECT_EQ(table.GetText(513), std::string()) << "nothing after the day: binary " << binary;
    }
}

TEST(TagStringTableTest, OnlyTheCurrentLanguageIsKeptAtRunTime) {
    // One entry with a Korean and an English text.
    ByteWriter writer;
    // Layout after the leading number: entry count 1, then per entry its text count 2, its id, and
    // that many pairs of language and text.
    writer.WriteUInt32(0);
    writer.WriteInt32(1);
    writer.WriteInt32(2);
    writer.WriteUInt32(257);
    writer.WriteInt32(static_cast<int32_t>(LanguageType::KOR));
    writer.WriteText("골드");
    writer.WriteInt32(static_cast<int32_t>(LanguageType::ENG));
    writer.WriteText("Gold");

    struct Case {
        LanguageType language;
        std::optional<std::string> expected;
    };
    // Japanese is not in the entry, so the id is still contained but has no text. That differs
    // from the unknown id 999, which answers a placeholder.
    for (const Case& c : {Case{LanguageType::ENG, "Gold"}, Case{LanguageType::KOR, "골드"},
                          Case{LanguageType::JPN, std::nullopt}}) {
        TagStringTable table;
        table.Init(c.language, false, 0);
        ByteReader reader(writer.Bytes(), "TagRoot_S");
        table.ReadBinary(reader);
        EXPECT_TRUE(table.Contains(257));
        EXPECT_EQ(table.GetText(257), c.expected);
        EXPECT_EQ(table.GetText(999), std::string("[EmptyString]"));
    }
}

TEST(TagStringTableTest, NewIdsFollowTheHighestIndexSeen) {
    // The gap between 2 and 7 tells the highest index from the number of entries: the next one is
    // 7 + 1 = 8.
    std::string text = "{\n\t{\n" + Entry(TagUID::Pack(1, 1), "a", "a") +
                       Entry(TagUID::Pack(1, 2), "b", "b") + Entry(TagUID::Pack(1, 7), "c", "c") + "\t}\n}\n";
    TagStringTable parsed;
    parsed.Init(LanguageType::KOR, true, 1);
    ASSERT_TRUE(parsed.ParseText(text));
    EXPECT_EQ(TagUID::Index(parsed.CreateUID()), 8u);

    ByteWriter writer;
    parsed.WriteBinary(writer);
    // The same ids read from binary leave the counter elsewhere: the next index is 3 here, not 8.
    TagStringTable binary;
    binary.Init(LanguageType::KOR, true, 1);
    ByteReader reader(writer.Bytes(), "TagRoot_S");
    binary.ReadBinary(reader);
    EXPECT_EQ(TagUID::Index(binary.CreateUID()), 3u);
}

TEST(TagStringTableTest, EqualTextsShareAnId) {
    TagStringTable table;
    table.Init(LanguageType::KOR, true, 1);
    uint32_t id = table.AddText("House");
    EXPECT_EQ(table.AddText("House"), id);
    EXPECT_NE(table.AddText("house"), id);

    // A running table cannot grow ids: adding a text answers NoId, while asking for an id outright
    // throws.
    TagStringTable running;
    running.Init(LanguageType::KOR, false, 0);
    EXPECT_EQ(running.AddText("House"), TagStringTable::NoId);
    EXPECT_THROW(running.CreateUID(), std::logic_error);
}

TEST(TagStringTableTest, TextFormRoundTripsAwkwardTexts) {
    TagStringTable table;
    table.Init(LanguageType::KOR, true, 1);
    table.SetText(LanguageType::KOR, 257, "a`b}c\\d");
    // Holds a backslash and an n, not a line break; it reads back as a real line break, while the
    // backslash before d above stays as it is.
    table.SetText(LanguageType::ENG, 257, "line\\nbreak");
    table.SetText(LanguageType::JPN, 257, "\"}");
    std::string text = table.ToText();

    for (bool editing : {true, false}) {
        TagStringTable back;
        back.Init(LanguageType::KOR, editing, 1);
        ASSERT_TRUE(back.ParseText(text));
        EXPECT_EQ(back.GetText(257), std::string("a`b}c\\d"));
        if (editing) {
            // The cast holds only for an editing table, whose entries carry every language.
            auto& entry = static_cast<TagStringEntryMulti&>(back.GetOrAddEntry(257));
            EXPECT_EQ(entry.GetTextFor(LanguageType::ENG), "line\nbreak");
            EXPECT_EQ(entry.GetTextFor(LanguageType::JPN), "\"}");
        }
    }
}

TEST(TagStringTableTest, MalformedTextFormsAnswerFalseOrThrow) {
    TagStringTable table;
    table.Init(LanguageType::KOR, false, 0);
    // Input without any brace counts as an empty table and succeeds. An unknown language answers
    // false, and an id above 4294967295 or an unclosed backquote throws.
    EXPECT_TRUE(table.ParseText(""));
    EXPECT_TRUE(table.ParseText("no braces"));
    EXPECT_FALSE(table.ParseText("{ 5:{ \"XX\":`a` } }"));
    EXPECT_THROW(table.ParseText("{ 99999999999:{ } }"), std::exception);
    EXPECT_THROW(table.ParseText("{ 5:{ \"KOR\":`never closed } }"), std::exception);
}

}  // namespace
}  // namespace kx
