#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/singleton/SingletonHelper.h"
#include "tables/TableFileStore.h"
#include "tables/TagDataLoader.h"
#include "tables/TagStringTable.h"
#include "tables/records/FieldRecords.h"
#include "tables/records/ItemRecords.h"
#include "tables/records/TutorialRecords.h"

namespace kx {
namespace {

std::string DataDir() {
    const char* source = std::getenv("KX_SOURCE_DIR");
    return std::string(source != nullptr ? source : ".") + "/data";
}

// The texts of one language, as the game loads them.
class Language {
public:
    explicit Language(LanguageType language) : files_(DataDir()), loader_(files_) {
        SingletonHelper<TagDataLoader>::SetInstance(&loader_);
        loaded_ = loader_.LoadText("TagRoot.txt", language, false, 0) != nullptr;
    }
    ~Language() {
        loader_.Release();
        SingletonHelper<TagDataLoader>::SetInstance(nullptr);
    }
    bool Loaded() const { return loaded_; }
    std::string Text(std::uint32_t id) const {
        const TagStringTable* table = loader_.GetStringTable();
        return table != nullptr ? table->GetText(id).value_or("") : "";
    }

private:
    TableFileStore files_;
    TagDataLoader loader_;
    bool loaded_ = false;
};

// Texts that screens, popups, toasts and pushes show by id, whatever the tables hold.
const std::vector<std::uint32_t> kShownTexts = {
    502530, 503042, 504322, 506626, 510722, 510978,  511234,  512258,  518914,  539906, 567298, 568322,
    602114, 605442, 628738, 632578, 633090, 633858,  635650,  635906,  636162,  637186, 638722, 649474,
    652034, 652290, 652546, 652802, 653058, 653314,  653826,  654082,  660738,  663298, 664066, 664322,
    664578, 664834, 665090, 665346, 668162, 1189376, 1689602, 1689858, 1690114, 1690370};
// The field's and the stage's main screens read these; they exist in the second language too.
const std::vector<std::uint32_t> kMainScreenTexts = {539906, 654082, 652546, 638722,
                                                     653826, 663298, 668162, 1269506};

TEST(ScreenTextsTest, EveryShownTextHasEnglish) {
    Language english(LanguageType::ENG);
    ASSERT_TRUE(english.Loaded());
    for (std::uint32_t id : kShownTexts) {
        EXPECT_NE(english.Text(id), "") << id;
    }
}

TEST(ScreenTextsTest, TheMainScreensAndTheTownNamesReadInKoreanToo) {
    Language korean(LanguageType::KOR);
    ASSERT_TRUE(korean.Loaded());
    std::vector<std::uint32_t> ids = kMainScreenTexts;
    const auto* list = SingletonHelper<KXFieldCategory>::Instance()->GetFieldList(FieldListKind::Normal);
    ASSERT_NE(list, nullptr);
    for (const auto& row : *list) {
        ids.push_back(row->NameUID);
    }
    Language english(LanguageType::ENG);
    for (std::uint32_t id : ids) {
        EXPECT_NE(korean.Text(id), "") << id;
        EXPECT_NE(korean.Text(id), english.Text(id)) << id;
    }
}

// The operator's words of every tutorial step, as the loaded tables give them to the overlay.
std::vector<std::string> TutorialDialogs() {
    std::vector<std::string> dialogs;
    for (const auto& tutorial : SingletonHelper<KXTutorialCategory>::Instance()->Datas) {
        for (const auto& step : tutorial->SequenceDataList) {
            if (step->OperatorData != nullptr && step->OperatorData->DialogUID != 0) {
                dialogs.push_back(step->OperatorData->Dialog);
            }
        }
    }
    return dialogs;
}

// The tutorial's operator speaks the player's language: each step's words come from its text id.
TEST(ScreenTextsTest, TheTutorialsSpeakKoreanToAKoreanPlayer) {
    std::vector<std::string> english;
    {
        Language language(LanguageType::ENG);
        ASSERT_TRUE(language.Loaded());
        english = TutorialDialogs();
    }
    Language korean(LanguageType::KOR);
    ASSERT_TRUE(korean.Loaded());
    const std::vector<std::string> dialogs = TutorialDialogs();
    ASSERT_EQ(dialogs.size(), english.size());
    ASSERT_FALSE(dialogs.empty());
    for (size_t i = 0; i < dialogs.size(); ++i) {
        EXPECT_NE(dialogs[i], "") << english[i];
        EXPECT_EQ(dialogs[i].find("[EmptyString]"), std::string::npos) << english[i];
        EXPECT_NE(dialogs[i], english[i]) << "a Korean player reads English";
    }
}

std::string Lower(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

// The name text of the first item row of this kind; 0 when there is none.
template <class Item>
std::uint32_t ItemNameId() {
    for (const auto& [uid, row] : SingletonHelper<KXItemCategory>::Instance()->Datas) {
        if (dynamic_cast<const Item*>(row.get()) != nullptr) {
            return row->NameUID;
        }
    }
    return 0;
}

// Land, shop buildings and free-building upgrades are paid in material, so the toast they show when the
// player cannot pay names material, not gold.
TEST(ScreenTextsTest, TheNotEnoughToastOfThePurchasesNamesMaterial) {
    constexpr std::uint32_t kNotEnoughToast = 652802;
    for (LanguageType type : {LanguageType::ENG, LanguageType::KOR}) {
        Language language(type);
        ASSERT_TRUE(language.Loaded());
        const std::string toast = Lower(language.Text(kNotEnoughToast));
        const std::string material = Lower(language.Text(ItemNameId<KXItemData_Material>()));
        const std::string gold = Lower(language.Text(ItemNameId<KXItemData_Gold>()));
        ASSERT_FALSE(material.empty());
        ASSERT_FALSE(gold.empty());
        EXPECT_NE(toast.find(material), std::string::npos) << toast;
        EXPECT_EQ(toast.find(gold), std::string::npos) << toast;
    }
}

}  // namespace
}  // namespace kx
