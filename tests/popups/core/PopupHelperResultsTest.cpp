#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/TemplateRegistry.h"
#include "popups/core/data/RewardPopupData.h"
#include "popups/core/framework/KXPopupEvHandler.h"
#include "popups/core/helper/PopupHelper.h"
#include "popups/core/templates/PopupWidgets.h"
#include "tests/popups/core/PopupFixture.h"

namespace kx::testing {
namespace {

// Stands in for a result popup of a later layer: shows any request and closes by its "Close" button.
class AnyPopup : public engine::Cloneable<AnyPopup, KXPopupObject> {
protected:
    // Both hooks accept whatever they get, so a failed open in these tests comes from the helper
    // or the manager and not from the popup.
    bool OnInitialize() override { return true; }
    bool OnShow(PopupData&) override { return true; }
};

class PopupHelperResultsTest : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        // Registered after the base set-up, which fills in the built-in templates; the base
        // tear-down clears the registry again.
        for (const char* name :
             {"UIPopup_ItemGetResult", "UIPopup_ItemListGetResult", "UIPopup_UseGoldBoxQuestion"}) {
            engine::TemplateRegistry::Register(
                std::string("Prefab/UI/Popup/") + name, [](engine::Node& root) {
                    auto* popup = root.AddComponent<AnyPopup>();
                    PopupWidgets::SetUpRoot(root, *popup, 100);
                    // The two buttons lie on either side of x = 0, so a tap at the centre of one
                    // cannot land on the other.
                    PopupWidgets::AddPopupButton(root, *popup, KXPopupEvHandler::kConfirm, "Confirm",
                                                 "btn_yes", "OK", {-200, -50, -20, 50}, 2);
                    PopupWidgets::AddPopupButton(root, *popup, KXPopupEvHandler::kClose, "Close", "btn_no",
                                                 "Close", {20, -50, 200, 50}, 2);
                });
        }
    }
    // Gives null if the popup does not exist, is not shown or holds a record of another type, so
    // one null check covers all three. The pointer is borrowed from the popup; read it before the
    // popup closes or gets a new request.
    template <class Data>
    const Data* Shown(PopupKind kind) const {
        KXPopupObject* popup = manager->GetPopup(kind);
        return popup != nullptr && popup->IsShow() ? dynamic_cast<const Data*>(popup->GetPopupData().get())
                                                   : nullptr;
    }
    static ItemGetDisplayEntry Entry(uint32_t id, int32_t count) {
        ItemGetDisplayEntry entry;
        entry.itemId = id;
        entry.count = count;
        return entry;
    }

    int done = 0;
};

TEST_F(PopupHelperResultsTest, EntriesWithoutAnItemAreDroppedAndNothingLeftOpensNothing) {
    // Item id 0 marks an entry without an item. Both entries are removed from the caller's own
    // list, and the callback still runs although no popup opens, so a caller waiting for it is not
    // left hanging.
    std::vector<ItemGetDisplayEntry> entries = {Entry(0, 5), Entry(0, 1)};
    EXPECT_FALSE(PopupHelper::ShowItemGetResult(
        &entries, [this] { ++done; }, true));
    EXPECT_TRUE(entries.empty());
    EXPECT_EQ(done, 1);
    EXPECT_EQ(PopupHelper::GetOpenPopupCount(), 0);
    EXPECT_FALSE(PopupHelper::ShowItemGetResult(
        nullptr, [this] { ++done; }, true));
    // The cast selects the overload for a single entry. With the null list before it, this brings
    // the callback count from 1 to 3.
    EXPECT_FALSE(
        PopupHelper::ShowItemGetResult(static_cast<const ItemGetDisplayEntry*>(nullptr), [this] { ++done; }));
    EXPECT_EQ(done, 3);
}

TEST_F(PopupHelperResultsTest, SeveralEntriesUseTheListPopupOnlyWhenAllowed) {
    // The entry with id 0 is dropped from the middle, so of 11, 0, 12 two remain and index 1 holds
    // 12.
    std::vector<ItemGetDisplayEntry> entries = {Entry(11, 5), Entry(0, 9), Entry(12, 1)};
    ASSERT_TRUE(PopupHelper::ShowItemGetResult(
        &entries, [this] { ++done; }, true));
    const auto* list = Shown<ItemListGetResultData>(PopupKind::ItemListGetResult);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->title, "");
    ASSERT_EQ(list->entries.size(), 2u);
    EXPECT_EQ(list->entries[1].itemId, 12u);
    // Closes without a response, so the counter stays at 0 and the final check for 1 counts just
    // the tap on the second popup.
    PopupHelper::CloseAllPopups();

    entries = {Entry(11, 5), Entry(12, 1)};
    ASSERT_TRUE(PopupHelper::ShowItemGetResult(
        &entries, [this] { ++done; }, false));
    // With the list popup not allowed, the first of the two entries is the one shown.
    const auto* single = Shown<ItemGetResultData>(PopupKind::ItemGetResult);
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->entry.itemId, 11u);
    EXPECT_TRUE(single->refreshAfterHide);
    Settle();
    Tap(Find(manager->GetPopup(PopupKind::ItemGetResult), "Close"));
    EXPECT_EQ(done, 1) << "closing answers like confirming";
}

TEST_F(PopupHelperResultsTest, TheGoldBoxQuestionAnswersYesOnConfirmAndNoOnCancel) {
    std::vector<bool> answers;
    // The second round opens the same kind again after the first tap closed it, so both answers
    // also show that the popup can be reused.
    for (const char* button : {"Confirm", "Close"}) {
        ASSERT_TRUE(PopupHelper::ShowUseGoldBoxQuestion(1, 2, 300, 4000000000LL,
                                                        [&answers](bool yes) { answers.push_back(yes); }));
        const auto* question = Shown<UseGoldBoxQuestionData>(PopupKind::UseGoldBoxQuestion);
        ASSERT_NE(question, nullptr);
        // The amount exceeds 2147483647, the largest signed 32-bit value, so a narrowing anywhere
        // on the way to the record would show up here.
        EXPECT_EQ(question->playerGold, 4000000000LL);
        Settle();
        Tap(Find(manager->GetPopup(PopupKind::UseGoldBoxQuestion), button));
    }
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace kx::testing
