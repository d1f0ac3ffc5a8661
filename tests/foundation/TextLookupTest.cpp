/*
 * Exercises the lookup of texts by id through a translation source registered in SingletonHelper,
 * which hands out a table that may be null. The fixture registers the source with a null table, so
 * a test that wants texts has to attach the table first.
 */
#include "foundation/text/TextLookup.h"

#include <gtest/gtest.h>

#include <map>

#include "foundation/singleton/SingletonHelper.h"
#include "foundation/text/ITranslationTable.h"

namespace kx {
namespace {

class FakeTable : public ITranslationTable {
public:
    std::optional<std::string> GetText(uint32_t id) const override {
        const auto found = texts.find(id);
        // An unknown id answers with the placeholder, while a stored nullopt is returned as it is.
        // TextLookup treats the two differently.
        return found == texts.end() ? std::optional<std::string>("[EmptyString]") : found->second;
    }
    std::map<uint32_t, std::optional<std::string>> texts;
};

class FakeSource : public ITranslationSource {
public:
    const ITranslationTable* GetStringTable() const override { return table; }
    const ITranslationTable* table = nullptr;
};

class TextLookupTest : public ::testing::Test {
protected:
    void SetUp() override {
        table.texts = {{506626, "No block"}, {635394, ""}, {634882, std::nullopt}};
        SingletonHelper<ITranslationSource>::SetInstance(&source);
    }
    void TearDown() override { SingletonHelper<ITranslationSource>::ClearInstance(); }

    FakeTable table;
    FakeSource source;
};

TEST_F(TextLookupTest, NoneUntilTheTablesAreThere) {
    // With a table, id 0 gives empty text, so this nullopt comes from the null table.
    EXPECT_EQ(TextLookup::GetText(0), std::nullopt);
    source.table = &table;
    // The table is attached by now, which leaves the cleared source as the only reason for the
    // next nullopt.
    SingletonHelper<ITranslationSource>::ClearInstance();
    EXPECT_EQ(TextLookup::GetText(506626), std::nullopt);
}

TEST_F(TextLookupTest, TextsAndPlaceholders) {
    source.table = &table;
    EXPECT_EQ(TextLookup::GetText(0), "");
    EXPECT_EQ(TextLookup::GetText(506626), "No block");
    EXPECT_EQ(TextLookup::GetText(42), "[EmptyString]");
    // The nullopt entry turns into the placeholder followed by the id, unlike the bare placeholder
    // that unknown id 42 gets.
    EXPECT_EQ(TextLookup::GetText(634882), "[EmptyString] 634882") << "an entry without this language";
    EXPECT_EQ(TextLookup::GetText(635394), "") << "a text written empty shows nothing";
}

}  // namespace
}  // namespace kx
