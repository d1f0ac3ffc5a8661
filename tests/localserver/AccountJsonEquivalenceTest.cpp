// The direct writer and the streaming reader against the plain document-tree form, on many varied
// accounts and on texts changed in every way a damaged or edited save can be: same bytes, same account,
// same error.
#include <gtest/gtest.h>

#include <random>
#include <regex>

#include "localserver/save/AccountJson.h"
#include "tests/localserver/support/DomAccountJson.h"

namespace kx {
namespace {

// What one reader made of a text: an account when accepted, otherwise the message of its
// AccountFormatError. The part that does not apply keeps its default.
struct Outcome {
    bool accepted = false;
    KXLocalData_Account account;
    std::string error;
};

// Takes any callable that turns a text into an account, so both readers go through the same path.
// accepted is set after read returns, so a throw leaves it false. An exception of another type is
// not caught here and fails the test instead of counting as a refusal.
template <class Read>
Outcome Run(Read read, const std::string& text) {
    Outcome outcome;
    try {
        outcome.account = read(text);
        outcome.accepted = true;
    } catch (const AccountFormatError& error) {
        outcome.error = error.what();
    }
    return outcome;
}

// Both readers must agree on accepting the text before accounts or messages are compared.
// ASSERT_EQ leaves just this function, so a caller that loops has to look at HasFatalFailure
// itself to stop.
void ExpectSameOutcome(const std::string& text) {
    const Outcome streamed = Run(AccountJson::Read, text);
    const Outcome dom = Run(DomAccountJson::Read, text);
    ASSERT_EQ(streamed.accepted, dom.accepted)
        << text << "\nstreamed: " << streamed.error << "\ndom: " << dom.error;
    if (dom.accepted) {
        EXPECT_EQ(streamed.account, dom.account) << text;
    } else {
        EXPECT_EQ(streamed.error, dom.error) << text;
    }
}

// Produces varied accounts from one seeded generator. The same seed gives the same run of accounts
// with a given standard library; the way uniform_int_distribution draws its numbers may differ
// between libraries.
class RandomAccounts {
public:
    // With `plainTexts`, texts need no escaping and are ASCII, as a save's usually are.
    explicit RandomAccounts(uint32_t seed, bool plainTexts = false)
        : random_(seed), plainTexts_(plainTexts) {}

    // All draws come from the same generator, so adding or reordering one changes the values after
    // it. The tests expect a written account to be read back equal, so the ranges have to stay
    // within what AccountJson::Read accepts.
    KXLocalData_Account Next() {
        KXLocalData_Account account;
        KXLocalUserData& user = account.UserData;
        user.UserID = Text();
        user.CreateVersion = Text();
        user.Gold = Number(0, 1'000'000'000'000'000);
        user.AccumGold = Number(0, 1'000'000'000'000'000);
        user.Material = Number(0, 1'000'000);
        user.RuneCount02 = static_cast<int32_t>(Number(0, 1'000'000'000));
        user.AppEvaluation = static_cast<int32_t>(Number(INT32_MIN, INT32_MAX));
        user.BestNormalClearLevel = static_cast<int32_t>(Number(0, 1'000'000));
        user.NextOpenGoldBoostTimeSec = Number(-400'000'000'000, 400'000'000'000);
        user.AdsBuildingShopRewardBuildingID = static_cast<uint32_t>(Number(0, UINT32_MAX));
        for (int64_t i = Number(0, 4); i > 0; --i) {
            user.BuildingShopDataList.push_back(
                {static_cast<uint32_t>(Number(0, UINT32_MAX)), static_cast<int32_t>(Number(0, 99)), 0});
        }
        for (int64_t i = Number(0, 25); i > 0; --i) {
            // i counts down and serves as the first value, so entries of one account differ in it:
            // with three entries it runs 3, 2, 1. The braces also fix the order of the draws, left
            // to right; the arguments of an ordinary call would have no such order.
            user.LandDataList.push_back({static_cast<int32_t>(i), static_cast<int32_t>(Number(0, 2)),
                                         static_cast<uint32_t>(Number(0, 90000)),
                                         Number(-5, 63'800'000'000)});
        }
        for (int64_t i = Number(0, 3); i > 0; --i) {
            user.AchievementDataList.push_back({static_cast<uint32_t>(Number(0, 999)),
                                                static_cast<uint32_t>(Number(0, 999)), Number(0, 1) == 1});
        }
        for (int64_t i = Number(0, 2); i > 0; --i) {
            user.GrantedPurchaseList.push_back({Text()});
        }
        account.OnlyClientData.DailyRewardAccepted = Number(0, 1) == 1;
        account.OnlyClientData.DailyRewardAchieveBestBuildingRewardGradeType =
            static_cast<int32_t>(Number(INT32_MIN, INT32_MAX));
        account.OnlyClientData.LastLoginGlobalUtcNowTimeSec = Number(0, 2'000'000'000);
        for (int64_t i = Number(0, 40); i > 0; --i) {
            account.TutorialData.CompleteTutorialIDList.push_back(
                static_cast<uint32_t>(Number(0, UINT32_MAX)));
        }
        return account;
    }

    // Both ends are included and min must not exceed max, so an index into n items is drawn with 0
    // and n - 1, and n must not be 0.
    int64_t Number(int64_t min, int64_t max) {
        return std::uniform_int_distribution<int64_t>(min, max)(random_);
    }

    // Texts with what needs escaping: quotes, backslashes, control characters, non-ASCII letters.
    std::string Text() {
        // A letter of several bytes is one piece, so joining pieces cannot split it and the text
        // stays valid UTF-8.
        static const char* const pieces[] = {"n4564800", "1.4.0", "\"",           "\\",       "\n",
                                             "\t",       "\x01",  "\x7f",         "\xc3\xa9", "\xed\x95\x9c",
                                             "/",        " ",     "GPA.3381-0921"};
        // No quote, backslash, control character or non-ASCII byte here, because a test expects
        // TryReadFaultless to take the accounts made from these.
        static const char* const plainPieces[] = {"n4564800", "1.4.0", "/", " ", "GPA.3381-0921"};
        std::string text;
        for (int64_t i = Number(0, 4); i > 0; --i) {
            text += plainTexts_ ? plainPieces[Number(0, std::size(plainPieces) - 1)]
                                : pieces[Number(0, std::size(pieces) - 1)];
        }
        return text;
    }

    std::mt19937& Engine() { return random_; }

private:
    std::mt19937 random_;
    bool plainTexts_;
};

TEST(AccountJsonEquivalenceTest, WritesTheSameBytesAndReadsBackTheSameAccount) {
    RandomAccounts accounts(26);
    for (int i = 0; i < 300; ++i) {
        const KXLocalData_Account account = accounts.Next();
        const std::string text = AccountJson::Write(account);
        ASSERT_EQ(text, DomAccountJson::Write(account));
        EXPECT_EQ(AccountJson::Read(text), account);
        // The leading x stands for bytes already in the buffer: the text has to follow them, so
        // the comparison starts one byte in.
        std::vector<uint8_t> appended = {'x'};
        AccountJson::AppendTo(account, appended);
        EXPECT_EQ(std::string(appended.begin() + 1, appended.end()), text);
    }
}

TEST(AccountJsonEquivalenceTest, RefusesATextThatIsNotUtf8AsTheDocumentFormDoes) {
    KXLocalData_Account account;
    // The byte ff occurs nowhere in UTF-8. Both writers must throw, though the test does not
    // require the same exception type.
    account.UserData.UserID = "n\xff";
    EXPECT_THROW(AccountJson::Write(account), std::exception);
    EXPECT_THROW(DomAccountJson::Write(account), std::exception);
}

// Values of every kind, wrong and right, for any member: scalars at the limits, nulls, nesting.
const char* const kValues[] = {"null",
                               "true",
                               "false",
                               "0",
                               "-0",
                               "-1",
                               "7",
                               "1.5",
                               "1e5",
                               "2147483647",
                               "2147483648",
                               "-2147483649",
                               "4294967295",
                               "4294967296",
                               "9223372036854775807",
                               "9223372036854775808",
                               "18446744073709551615",
                               "-9223372036854775808",
                               "1000000000000000001",
                               "400000000001",
                               "\"text\"",
                               "\"\"",
                               "{}",
                               "[]",
                               "[1,2]",
                               "[1,-2]",
                               "[[3]]",
                               "[{}]",
                               "[null]",
                               "{\"a\":[1,{\"b\":{}}]}",
                               "[{\"LandID\":2,\"BuildingID\":-1}]",
                               "[{\"ShopItemUID\":1,\"BuyCount\":5},{\"BuyCount\":\"x\"}]",
                               "[{\"LandID\":1},7,{\"LandID\":\"z\"}]",
                               "{\"Gold\":5,\"Gold\":null}",
                               "{\"UserID\":\"a\",\"Gold\":-1,\"LandDataList\":[{\"LandID\":1.5}]}",
                               "{\"CompleteTutorialIDList\":[1,2],\"CompleteTutorialIDList\":null}",
                               "1e999",
                               "[1e999]"};

// Member names of the account's records, some where they do not belong.
std::vector<std::string> MemberNames(const std::string& text) {
    // Looks for a quoted name directly followed by a colon, so a space between them would hide the
    // name, and keeps group 1, the name without quotes. Repeats are kept, so names from long lists
    // are picked more often.
    std::vector<std::string> names;
    static const std::regex name("\"([A-Za-z0-9]+)\":");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), name); it != std::sregex_iterator(); ++it) {
        names.push_back((*it)[1]);
    }
    return names;
}

// Positions just after a "{" or a "," outside of texts: where a member or an element starts.
std::vector<size_t> ValueStarts(const std::string& text) {
    // An opening [ counts as well. In {"a":[1,2]} the result is 1, 6 and 8: after the {, the [ and
    // the comma.
    std::vector<size_t> starts;
    bool inText = false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (inText) {
            // Skips the escaped character, so an escaped quote inside a text does not end it.
            if (text[i] == '\\') {
                ++i;
            } else if (text[i] == '"') {
                inText = false;
            }
        } else if (text[i] == '"') {
            inText = true;
        } else if (text[i] == '{' || text[i] == ',' || text[i] == '[') {
            starts.push_back(i + 1);
        }
    }
    return starts;
}

// `count` accounts of `accounts`, each written and changed, then read by both forms.
void ExpectChangedTextsGiveTheSameOutcome(RandomAccounts& accounts, int count) {
    for (int i = 0; i < count; ++i) {
        const std::string original = AccountJson::Write(accounts.Next());
        // names and starts describe the unchanged text and are not renewed after a change, so
        // later changes may meet a shorter text or a missing member; the cases below allow for
        // both.
        const std::vector<std::string> names = MemberNames(original);
        const std::vector<size_t> starts = ValueStarts(original);
        std::string text = original;
        // One to three changes on the same text, so faults can meet and repeat.
        for (int64_t change = accounts.Number(1, 3); change > 0; --change) {
            // A written account is an object with members, so neither list is empty and size() - 1
            // does not wrap.
            const size_t at = starts[static_cast<size_t>(accounts.Number(0, starts.size() - 1))];
            const std::string value = kValues[accounts.Number(0, std::size(kValues) - 1)];
            const std::string& name = names[static_cast<size_t>(accounts.Number(0, names.size() - 1))];
            switch (accounts.Number(0, 5)) {
                case 0:  // a member, possibly a repeated one, where a member or element starts
                    // An earlier cut may have left the text shorter than at, and insert throws on
                    // a position past the end.
                    text.insert(std::min(at, text.size()), "\"" + name + "\":" + value + ",");
                    break;
                case 1:  // an element or a stray value
                    text.insert(std::min(at, text.size()), value + ",");
                    break;
                case 2: {  // the value of a member replaced
                    const size_t key = text.find("\"" + name + "\":");
                    if (key != std::string::npos) {
                        // Skips the name, its two quotes and the colon: for "Gold": that is 4 + 3
                        // = 7 characters.
                        const size_t begin = key + name.size() + 3;
                        // Scalars alone are replaced; for an object or a list the first comma or
                        // closing sign could lie inside the value. Testing end first also keeps
                        // text[begin] in range, since nothing is found when the text was cut right
                        // after the colon.
                        const size_t end = text.find_first_of(",}]", begin);
                        if (end != std::string::npos && text[begin] != '{' && text[begin] != '[') {
                            text.replace(begin, end - begin, value);
                        }
                    }
                    break;
                }
                case 3:  // the text cut short
                    text.resize(static_cast<size_t>(accounts.Number(0, text.size())));
                    break;
                case 4:  // one byte changed
                    if (!text.empty()) {
                        // The string holds 12 characters, so 11 is the last index. The drawn
                        // character may equal the old one, and the text then stays as it was.
                        text[static_cast<size_t>(accounts.Number(0, text.size() - 1))] =
                            "{}[],:\"0-x \\"[accounts.Number(0, 11)];
                    }
                    break;
                default:  // a whole section repeated at the end
                    if (text.size() > 2) {
                        // Goes in before the last character, the closing brace of an undamaged
                        // text, so the section name appears a second time, with a value of any
                        // kind.
                        text.insert(text.size() - 1,
                                    ",\"" + std::string(accounts.Number(0, 1) ? "UserData" : "TutorialData") +
                                        "\":" + value);
                    }
                    break;
            }
        }
        ExpectSameOutcome(text);
        // Stops at the first text on which the readers disagree about acceptance; differing
        // accounts or messages are reported without stopping.
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
    }
}

TEST(AccountJsonEquivalenceTest, ChangedTextsGiveTheSameAccountOrTheSameError) {
    RandomAccounts accounts(2026);
    ExpectChangedTextsGiveTheSameOutcome(accounts, 3000);
}

// The same with texts that need no escaping: what the quick reader takes, so it meets every change.
TEST(AccountJsonEquivalenceTest, ChangedPlainTextsGiveTheSameAccountOrTheSameError) {
    RandomAccounts accounts(2027, true);
    ExpectChangedTextsGiveTheSameOutcome(accounts, 3000);
}

TEST(AccountJsonEquivalenceTest, HandPickedFaultsGiveTheSameError) {
    const std::string gold = R"({"UserData":{"Gold":)";
    // Many texts hold two faults or repeat a member, so the readers have to agree on which fault
    // they report and on what a repeat does: Gold as -5 then 6, and as 6 then -5, are both tried.
    // The last text instead tests escapes, a NUL and a surrogate pair.
    for (const std::string& text : std::vector<std::string>{
             std::string("null"), std::string("7"), std::string("[{}]"), std::string("{} x"),
             R"({"TutorialData":{"CompleteTutorialIDList":[-1]},"UserData":{"Gold":"x"}})",
             R"({"UserData":{"LandDataList":[{"LandID":"a"}],"Gold":-5}})",
             R"({"UserData":{"Gold":-5,"Gold":6}})", R"({"UserData":{"Gold":6,"Gold":-5}})",
             R"({"UserData":{"Gold":"x"},"UserData":{"Gold":1}})",
             R"({"UserData":{"LandDataList":[1,{"LandID":"a"}]}})",
             R"({"UserData":{"LandDataList":[{"LandID":"a"}],"LandDataList":[]}})",
             R"({"UserData":5,"OnlyClientData":{"DailyRewardAccepted":1}})",
             R"({"OnlyClientData":[[[]]],"TutorialData":7})", gold + "[[[[[]]]]]}}", gold + "1,\"Gold\":[}}",
             R"({"UserData":{"UserID":"a\u0000b","CreateVersion":"\ud83d\ude00"}})"}) {
        ExpectSameOutcome(text);
    }
}

TEST(AccountJsonEquivalenceTest, TheQuickReaderTakesEverySavedAccountOfPlainText) {
    RandomAccounts accounts(26, true);
    for (int i = 0; i < 300; ++i) {
        const KXLocalData_Account account = accounts.Next();
        KXLocalData_Account read;
        ASSERT_TRUE(AccountJson::TryReadFaultless(AccountJson::Write(account), read))
            << AccountJson::Write(account);
        EXPECT_EQ(read, account);
    }
    KXLocalData_Account read;
    // White space around names, values and braces must not make the quick reader give up, and
    // neither must the absence of the other members.
    EXPECT_TRUE(AccountJson::TryReadFaultless(" {\"UserData\" :\t{\"Gold\":\r\n5 } }\n", read));
    EXPECT_EQ(read.UserData.Gold, 5);
}

// Any byte that is not printable ASCII or white space, or is a backslash, at any place of a save.
TEST(AccountJsonEquivalenceTest, TheQuickReaderGivesUpOnAnyByteOutsidePlainText) {
    KXLocalData_Account account;
    account.UserData.UserID = "n4564800123";
    account.UserData.LandDataList.push_back({1, 1, 5001, 1767000001});
    const std::string original = AccountJson::Write(account);
    KXLocalData_Account read;
    // Without this, a reader that refused the unchanged text would pass the whole loop below.
    ASSERT_TRUE(AccountJson::TryReadFaultless(original, read));
    for (size_t at = 0; at < original.size(); ++at) {
        // The list takes both ends of the control characters (00 and 1f) and of the bytes above
        // ASCII (80 and ff). A fresh copy of the text for each means one wrong byte at a time.
        for (const char other : {'\x00', '\x08', '\x1f', '\x7f', '\x80', '\xc3', '\xff', '\\'}) {
            std::string text = original;
            text[at] = other;
            EXPECT_FALSE(AccountJson::TryReadFaultless(text, read)) << at << " " << static_cast<int>(other);
        }
    }
}

// Where the two parsers could read a text apart (escapes, encodings, fractions near the limits, a NUL, deep
// nesting) or where only the other reader knows the answer (a repeat, a null), the quick one gives up.
TEST(AccountJsonEquivalenceTest, TheQuickReaderLeavesEveryDoubtfulTextToTheOtherReader) {
    // Both beginnings stop halfway: user inside the opened text of UserID, unknown where the value
    // of Extra is due. The cases that use them add the rest and the closing braces.
    const std::string user = R"({"UserData":{"UserID":")";
    const std::string unknown = R"({"UserData":{"Extra":)";
    // The lengths 3 and 17 are given because a NUL would otherwise end the string; they count the
    // NUL and, in the second, the x after it. The two long integers lie one past the 64-bit
    // limits, 18446744073709551615 and -9223372036854775808, and 1.7976931348623159e308 lies just
    // above the largest double.
    for (const std::string& text :
         std::vector<std::string>{user + R"(\udc00"}})",
                                  user + R"(\ud800"}})",
                                  user + R"(\u0041"}})",
                                  user + R"(a\"b"}})",
                                  user + "\xc3\xa9\"}}",
                                  user + "\xff\"}}",
                                  user + "\xc0\xaf\"}}",
                                  user + "\xed\xa0\x80\"}}",
                                  user + "\x7f\"}}",
                                  "\xef\xbb\xbf{}",
                                  std::string("{}\0", 3),
                                  std::string("{\"UserData\":{}}\0x", 17),
                                  unknown + "1.0}}",
                                  unknown + "1e400}}",
                                  unknown + "1.7976931348623159e308}}",
                                  unknown + "18446744073709551616}}",
                                  unknown + "-9223372036854775809}}",
                                  unknown + std::string(1000, '[') + std::string(1000, ']') + "}}",
                                  R"({"UserData":{"Gold":5,"Gold":6}})",
                                  R"({"UserData":{"Gold":null}})",
                                  R"({"UserData":{"LandDataList":[null]}})"}) {
        KXLocalData_Account read;
        EXPECT_FALSE(AccountJson::TryReadFaultless(text, read)) << text;
        // Giving up is not a refusal: some of these texts are valid, such as the one with an
        // escaped A, so the full readers are compared on them as well.
        ExpectSameOutcome(text);
    }
}

}  // namespace
}  // namespace kx
