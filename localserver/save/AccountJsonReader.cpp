// The reader that names the fault: it reads the account's JSON as the parser's events arrive, straight
// into the records, with no document tree. It answers what reading a whole document would: a text that is not
// JSON fails as such whatever else is wrong with it; otherwise the first wrong member in record order is
// named; a repeated member counts with its last value only.
#include <algorithm>
#include <nlohmann/json.hpp>
#include <variant>

#include "localserver/save/AccountFields.h"
#include "localserver/save/AccountJson.h"
#include "localserver/save/AccountJsonScalar.h"

namespace kx {
namespace {

using Json = nlohmann::json;

using AccountJsonScalar::Fits;
using AccountJsonScalar::Scalar;

// What a member must hold, for the error; the value itself is never printed (it may be huge or nested
// deeper than printing can go).
template <class T>
const char* Expected() {
    if constexpr (std::is_same_v<T, bool>) {
        return "true or false";
    } else if constexpr (std::is_same_v<T, std::string>) {
        return "a text";
    } else if constexpr (std::is_unsigned_v<T>) {
        // The width of the type picks the wording, which has to match the range that the type can
        // hold.
        return sizeof(T) == 4 ? "a whole number from 0 to 4294967295" : "a whole number from 0";
    } else {
        return sizeof(T) == 4 ? "a 32-bit whole number" : "a 64-bit whole number";
    }
}
constexpr const char* kExpectedIds = "an array of whole numbers from 0 to 4294967295";

// The member that the next value goes into.
template <class T>
struct PlainSlot {
    // The bounds count only when bounded is set; a plain member leaves them at 0, which is not a
    // range of 0 to 0.
    T* out;
    bool bounded;
    int64_t min;
    int64_t max;
};
struct IdsSlot {
    std::vector<uint32_t>* out;
};
template <class Record>
struct ListSlot {
    std::vector<Record>* out;
};
template <class Record>
struct SectionSlot {
    Record* out;
};
// These two traits let IntoSlot handle the slots of all record types in one branch per shape,
// instead of one per record.
template <class S>
constexpr bool kIsSection = false;
template <class Record>
constexpr bool kIsSection<SectionSlot<Record>> = true;
template <class S>
constexpr bool kIsList = false;
template <class Record>
constexpr bool kIsList<ListSlot<Record>> = true;

using Slot =
    std::variant<std::monostate, PlainSlot<bool>, PlainSlot<std::string>, PlainSlot<int32_t>,
                 PlainSlot<int64_t>, PlainSlot<uint32_t>, IdsSlot, ListSlot<KXLocalBuildingShopData>,
                 ListSlot<KXLocalLandData>, ListSlot<KXLocalAchievementData>, ListSlot<KXLocalPurchaseData>,
                 SectionSlot<KXLocalData_Account>, SectionSlot<KXLocalUserData>,
                 SectionSlot<KXLocalOnlyClientData>, SectionSlot<KXLocalTutorialData>>;
using RecordRef =
    std::variant<KXLocalData_Account*, KXLocalUserData*, KXLocalOnlyClientData*, KXLocalTutorialData*,
                 KXLocalBuildingShopData*, KXLocalLandData*, KXLocalAchievementData*, KXLocalPurchaseData*>;

// Finds a record's member by its stored name, with its place in record order.
class MemberFinder {
public:
    // The name is only viewed, so the string behind it must outlive the finder.
    explicit MemberFinder(std::string_view name) : name_(name) {}

    template <class T>
    void Plain(const char* name, T& member) {
        Match(name, PlainSlot<T>{&member, false, 0, 0});
    }
    template <class T>
    void Bounded(const char* name, T& member, int64_t min, int64_t max) {
        Match(name, PlainSlot<T>{&member, true, min, max});
    }
    void Ids(const char* name, std::vector<uint32_t>& member) { Match(name, IdsSlot{&member}); }
    template <class Record>
    void List(const char* name, std::vector<Record>& member, bool) {
        Match(name, ListSlot<Record>{&member});
    }
    template <class Record>
    void Section(const char* name, Record& member) {
        Match(name, SectionSlot<Record>{&member});
    }

    // Stays empty, with index at -1, when the record has no member of that name; the value is then
    // skipped as unknown.
    Slot slot;
    int index = -1;
    const char* name = nullptr;

private:
    template <class S>
    void Match(const char* candidate, const S& found) {
        // The first letter turns most names away before a length is measured.
        if (index < 0 && !name_.empty() && name_[0] == candidate[0] && name_ == candidate) {
            slot = found;
            index = next_;
            name = candidate;
        }
        // Counts the members that do not match as well, so index is the place in record order. In
        // the user record, UserID is 0, CreateVersion is 1 and Gold is 2.
        ++next_;
    }

    std::string_view name_;
    int next_ = 0;
};

// Gives a repeated member its constructed value again, so only its last occurrence counts.
template <class Record>
void ResetMember(Record& record, std::string_view name) {
    // Both finders look for the same name in the same record type, so they end on the same kind of
    // slot and the std::get below cannot fail. The value moves out of the fresh record, which is
    // thrown away afterwards.
    Record fresh{};
    MemberFinder target(name);
    MemberFinder source(name);
    AccountFields::Visit(record, target);
    AccountFields::Visit(fresh, source);
    std::visit(
        [&](auto& to) {
            using S = std::decay_t<decltype(to)>;
            if constexpr (!std::is_same_v<S, std::monostate>) {
                *to.out = std::move(*std::get<S>(source.slot).out);
            }
        },
        target.slot);
}

// Keeps one frame for each open object or array, with the account at the bottom. A key chooses the
// slot in the top frame, and the next value fills it or opens a new frame. Wrong members are
// collected rather than thrown, because a later syntax error or a repeated member can still change
// the answer; Finish decides at the end.
class AccountSaxReader {
public:
    explicit AccountSaxReader(KXLocalData_Account& account) : account_(account) { stack_.reserve(8); }

    // The parser's events (nlohmann's SAX interface).
    bool null() { return OnScalar({}); }
    bool boolean(bool value) { return OnScalar({Scalar::Kind::Flag, value}); }
    bool number_integer(int64_t value) { return OnScalar({Scalar::Kind::Signed, false, value}); }
    bool number_unsigned(uint64_t value) { return OnScalar({Scalar::Kind::Unsigned, false, 0, value}); }
    bool number_float(double, const std::string&) { return OnScalar({Scalar::Kind::Float}); }
    // Passes a pointer to the parser's own string, which IntoSlot may move from; it must be used
    // before this event returns.
    bool string(std::string& value) { return OnScalar({Scalar::Kind::Text, false, 0, 0, &value}); }
    // JSON text has no binary values, but the parser's interface requires the method.
    bool binary(Json::binary_t&) { return true; }
    bool start_object(size_t) { return OnStart(true); }
    bool start_array(size_t) { return OnStart(false); }
    bool end_object() { return OnEnd(); }
    bool end_array() { return OnEnd(); }
    bool key(std::string& name);
    template <class Exception>
    bool parse_error(size_t, const std::string&, const Exception& error) {
        // Answering false stops the parser, and Finish later throws the text kept here.
        syntaxError_ = std::string("not valid JSON: ") + error.what();
        return false;
    }

    // Throws AccountFormatError for the fault reading the whole document would have met first.
    void Finish(bool parsed) const;

private:
    struct Frame {
        enum class Kind { Record, List, Ids, Skip };
        Kind kind = Kind::Record;
        RecordRef record{};
        Slot list;  // List: where the items go
        std::vector<uint32_t>* ids = nullptr;
        const char* name = nullptr;  // the member this frame reads; none for the account and items
        int item = -1;               // the item's index in its list
        // The ranks of the frames from the bottom up form the address by which faults are ordered.
        int rank = 0;                // place among the parent's members, or the item's index
        uint64_t seen = 0;           // Record: members met so far
        int count = 0;               // List, Ids: elements met so far
        bool idsFailed = false;      // Ids: a wrong element was reported
        int depth = 0;               // Skip: nesting left to leave
        // Emptied as soon as a value takes it, so one key serves one value.
        Slot pending;                // Record: the member of the last key
        int pendingRank = -1;
        const char* pendingName = nullptr;
    };
    struct Fault {
        // One number per level below the account. A wrong BuildingID in the fourth land has the
        // rank 0, 24, 3, 2: UserData, LandDataList, item 3, third member.
        std::vector<int> rank;
        std::string message;
    };

    bool OnScalar(const Scalar& value);
    bool OnStart(bool isObject);
    bool OnEnd();
    // A value for the member a key named (or, with no frame, the account itself).
    void IntoSlot(const Slot& slot, const Scalar* scalar, bool isObject, const char* name, int rank);
    void IntoList(Frame& list, const Scalar* scalar, bool isObject);
    void IntoIds(Frame& ids, const Scalar* scalar);
    void PushSkip() {
        Frame skip;
        skip.kind = Frame::Kind::Skip;
        // Starts at 1 for the object or array that has just opened, whose start event is already
        // spent.
        skip.depth = 1;
        stack_.push_back(skip);
    }
    void PushRecord(RecordRef record, const char* name, int rank) {
        Frame frame;
        frame.record = record;
        frame.name = name;
        frame.rank = rank;
        stack_.push_back(frame);
    }

    std::string Path(const char* name = nullptr) const;
    std::vector<int> Rank(int last) const;
    void Report(int rank, const char* name, const std::string& what);
    void ForgetFaultsUnder(const std::vector<int>& rank);

    KXLocalData_Account& account_;
    // Pushing may move the frames, so a reference to a frame must not be used after a push.
    std::vector<Frame> stack_;
    std::vector<Fault> faults_;
    std::string syntaxError_;
};

bool AccountSaxReader::key(std::string& name) {
    Frame& frame = stack_.back();
    // Keys inside a skipped value belong to no record.
    if (frame.kind != Frame::Kind::Record) {
        return true;
    }
    MemberFinder finder(name);
    std::visit([&](auto* record) { AccountFields::Visit(*record, finder); }, frame.record);
    frame.pending = finder.slot;
    frame.pendingRank = finder.index;
    frame.pendingName = finder.name;
    if (finder.index < 0) {
        return true;
    }
    // The shift holds for up to 64 members in a record; the largest one listed, the user record,
    // has 28.
    const uint64_t bit = uint64_t{1} << finder.index;
    if ((frame.seen & bit) != 0) {
        // The earlier value and its faults both go. For a Gold given first as a text and then as
        // 5, the first fault is dropped and the account reads 5.
        std::visit([&](auto* record) { ResetMember(*record, name); }, frame.record);
        ForgetFaultsUnder(Rank(finder.index));
    }
    frame.seen |= bit;
    return true;
}

bool AccountSaxReader::OnScalar(const Scalar& value) {
    if (stack_.empty()) {
        // The account itself must be an object; null is no account either.
        Report(0, nullptr, " is not an object");
        // Reading goes on after a fault, so that a syntax error further along is still found and
        // takes precedence.
        return true;
    }
    Frame& frame = stack_.back();
    switch (frame.kind) {
        case Frame::Kind::Record: {
            // Takes a copy of the slot, as IntoSlot may push a frame and leave the reference to
            // this one dangling.
            const Slot slot = std::exchange(frame.pending, std::monostate{});
            IntoSlot(slot, &value, false, frame.pendingName, frame.pendingRank);
            break;
        }
        case Frame::Kind::List:
            IntoList(frame, &value, false);
            break;
        case Frame::Kind::Ids:
            IntoIds(frame, &value);
            break;
        case Frame::Kind::Skip:
            break;
    }
    return true;
}

bool AccountSaxReader::OnStart(bool isObject) {
    if (stack_.empty()) {
        IntoSlot(SectionSlot<KXLocalData_Account>{&account_}, nullptr, isObject, nullptr, 0);
        return true;
    }
    Frame& frame = stack_.back();
    switch (frame.kind) {
        case Frame::Kind::Record: {
            const Slot slot = std::exchange(frame.pending, std::monostate{});
            IntoSlot(slot, nullptr, isObject, frame.pendingName, frame.pendingRank);
            break;
        }
        case Frame::Kind::List:
            IntoList(frame, nullptr, isObject);
            break;
        case Frame::Kind::Ids:
            IntoIds(frame, nullptr);
            break;
        case Frame::Kind::Skip:
            ++frame.depth;
            break;
    }
    return true;
}

bool AccountSaxReader::OnEnd() {
    Frame& frame = stack_.back();
    // The depth is lowered only for a skip frame, as the first test ends the condition for the
    // others. For an unknown member holding [[1]], the depth goes 1, 2, 1, 0 and the frame is
    // popped at the last bracket.
    if (frame.kind != Frame::Kind::Skip || --frame.depth == 0) {
        stack_.pop_back();
    }
    return true;
}

void AccountSaxReader::IntoSlot(const Slot& slot, const Scalar* scalar, bool isObject, const char* name,
                                int rank) {
    // A null member is no fault and keeps its constructed value, as if it were missing from the
    // text. A null item of a list is a fault, though; see IntoList.
    const bool isNull = scalar != nullptr && scalar->kind == Scalar::Kind::Null;
    const bool isArray = scalar == nullptr && !isObject;
    std::visit(
        [&](const auto& target) {
            using S = std::decay_t<decltype(target)>;
            if constexpr (std::is_same_v<S, std::monostate>) {
                // An unknown number or text is over with this event, while an object or array must
                // be followed to its end.
                if (scalar == nullptr) {
                    PushSkip();
                }
            } else if constexpr (std::is_same_v<S, IdsSlot>) {
                if (isArray) {
                    // The array replaces what the member held instead of adding to it.
                    target.out->clear();
                    Frame ids;
                    ids.kind = Frame::Kind::Ids;
                    ids.ids = target.out;
                    ids.name = name;
                    ids.rank = rank;
                    stack_.push_back(ids);
                } else if (!isNull) {
                    Report(rank, name, std::string(" is not ") + kExpectedIds);
                    // A wrong object or array still needs a frame of its own. Without it, its end
                    // event would pop the record around it and the members after it would go
                    // astray.
                    if (scalar == nullptr) {
                        PushSkip();
                    }
                }
            } else if constexpr (kIsList<S>) {
                if (isArray) {
                    target.out->clear();
                    Frame list;
                    list.kind = Frame::Kind::List;
                    list.list = target;
                    list.name = name;
                    list.rank = rank;
                    stack_.push_back(list);
                } else if (!isNull) {
                    Report(rank, name, " is not an array");
                    if (scalar == nullptr) {
                        PushSkip();
                    }
                }
            } else if constexpr (kIsSection<S>) {
                if (isObject) {
                    PushRecord(target.out, name, rank);
                } else if (!isNull) {
                    Report(rank, name, " is not an object");
                    // An object was taken above, so only an array can still be open here.
                    if (isArray) {
                        PushSkip();
                    }
                }
            } else {
                using T = std::remove_pointer_t<decltype(target.out)>;
                if (scalar == nullptr) {
                    Report(rank, name, std::string(" is not ") + Expected<T>());
                    PushSkip();
                    return;
                }
                if (isNull) {
                    return;
                }
                bool fits;
                if constexpr (std::is_same_v<T, bool>) {
                    fits = scalar->kind == Scalar::Kind::Flag;
                    if (fits) {
                        *target.out = scalar->flag;
                    }
                } else if constexpr (std::is_same_v<T, std::string>) {
                    fits = scalar->kind == Scalar::Kind::Text;
                    if (fits) {
                        *target.out = std::move(*scalar->text);
                    }
                } else {
                    fits = Fits<T>(*scalar);
                    if (fits) {
                        *target.out = AccountJsonScalar::WholeValue<T>(*scalar);
                    }
                }
                if (!fits) {
                    Report(rank, name, std::string(" is not ") + Expected<T>());
                } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
                    // The value is already stored when its bounds are checked. That does no harm
                    // to the caller, since the fault makes Finish throw and the account is never
                    // returned. A Gold of -1 takes this path: it fits the type but lies below the
                    // minimum of 0.
                    const int64_t value = static_cast<int64_t>(*target.out);
                    if (target.bounded && (value < target.min || value > target.max)) {
                        Report(rank, name,
                               " is not a whole number from " + std::to_string(target.min) + " to " +
                                   std::to_string(target.max));
                    }
                }
            }
        },
        slot);
}

void AccountSaxReader::IntoList(Frame& list, const Scalar* scalar, bool isObject) {
    // Wrong items are counted too, so the index is the place in the text and not in the vector. In
    // an array of an object, a 5 and another object, the 5 is named as item 1 and the last object
    // as item 2, although it is stored at 1.
    const int item = list.count++;
    if (!isObject) {
        Report(item, nullptr, " is not an object");
        if (scalar == nullptr) {
            PushSkip();
        }
        return;
    }
    RecordRef record = std::visit(
        [](const auto& target) -> RecordRef {
            if constexpr (kIsList<std::decay_t<decltype(target)>>) {
                // The frame keeps this pointer while the item is read. It stays valid because the
                // list grows only at its next item, after this item's frame is gone.
                return &target.out->emplace_back();
            } else {
                // Needed only for the visitor to cover all slot kinds; a list frame holds a list
                // slot.
                return RecordRef{};
            }
        },
        list.list);
    PushRecord(record, nullptr, item);
    // Set on the new top frame, as the push may have moved the list's own frame.
    stack_.back().item = item;
}

void AccountSaxReader::IntoIds(Frame& ids, const Scalar* scalar) {
    ++ids.count;
    if (scalar != nullptr && Fits<uint32_t>(*scalar)) {
        ids.ids->push_back(static_cast<uint32_t>(scalar->unsignedWhole));
        return;
    }
    // One fault stands for the whole array, however many of its elements are wrong.
    if (!ids.idsFailed) {
        ids.idsFailed = true;
        // Named as the member itself: the frame below this one holds it.
        const Frame frame = ids;
        // With the frame still on the stack, Path would write the member's name twice and Rank
        // would be one level too deep. The copy is needed because the pop ends the frame that the
        // parameter refers to; it already carries the raised flag back onto the stack.
        stack_.pop_back();
        Report(frame.rank, frame.name, std::string(" is not ") + kExpectedIds);
        stack_.push_back(frame);
    }
    // Comes after the frame is back, so the skip frame lies on top of it and the array is resumed
    // once the nested value ends.
    if (scalar == nullptr) {
        PushSkip();
    }
}

// Builds the name shown in an error, such as account.UserData.LandDataList[3].BuildingID. An item
// adds its index and a named member its name; the account frame has neither and adds nothing.
std::string AccountSaxReader::Path(const char* name) const {
    std::string path = "account";
    for (const Frame& frame : stack_) {
        if (frame.kind == Frame::Kind::Skip) {
            break;
        }
        if (frame.item >= 0) {
            path.append("[").append(std::to_string(frame.item)).append("]");
        } else if (frame.name != nullptr) {
            path.append(".").append(frame.name);
        }
    }
    if (name != nullptr) {
        path.append(".").append(name);
    }
    return path;
}

std::vector<int> AccountSaxReader::Rank(int last) const {
    std::vector<int> rank;
    // Starts above the account frame, which all ranks would share.
    for (size_t i = 1; i < stack_.size() && stack_[i].kind != Frame::Kind::Skip; ++i) {
        rank.push_back(stack_[i].rank);
    }
    rank.push_back(last);
    return rank;
}

void AccountSaxReader::Report(int rank, const char* name, const std::string& what) {
    std::string path = Path(name);
    std::vector<int> at = Rank(rank);
    if (stack_.empty()) {
        // A fault of the account itself gets the empty rank, which sorts before all others.
        at.clear();
        path = "account";
    } else if (name == nullptr && stack_.back().kind == Frame::Kind::List) {
        path.append("[").append(std::to_string(rank)).append("]");
    }
    faults_.push_back({std::move(at), path + what});
}

// Drops the faults whose rank begins with the given one, meaning the member itself and all that
// lies within it. The rank 0, 24 removes 0, 24, 3, 2 but leaves 0, 2. The size test must come
// first, as std::equal reads as many numbers from the fault as the given rank has.
void AccountSaxReader::ForgetFaultsUnder(const std::vector<int>& rank) {
    std::erase_if(faults_, [&](const Fault& fault) {
        return fault.rank.size() >= rank.size() && std::equal(rank.begin(), rank.end(), fault.rank.begin());
    });
}

void AccountSaxReader::Finish(bool parsed) const {
    // A syntax error is thrown before any collected fault is looked at.
    if (!parsed) {
        throw AccountFormatError(syntaxError_.empty() ? std::string("not valid JSON") : syntaxError_);
    }
    if (faults_.empty()) {
        return;
    }
    // Vectors compare number by number, so this is record order and not the order of the text. A
    // wrong Gold at 0, 2 is named before a wrong land at 0, 24, 3, 2, even if the land came first
    // in the file.
    const auto first = std::min_element(faults_.begin(), faults_.end(),
                                        [](const Fault& a, const Fault& b) { return a.rank < b.rank; });
    throw AccountFormatError(first->message);
}

}  // namespace

KXLocalData_Account AccountJson::Read(std::string_view text) {
    KXLocalData_Account account;
    if (TryReadFaultless(text, account)) {
        return account;
    }
    // The quick reader may have filled part of the account before giving up, so the text is read
    // again from the start into a new record.
    return ReadNamingFaults(text);
}

KXLocalData_Account AccountJson::ReadNamingFaults(std::string_view text) {
    KXLocalData_Account account;
    AccountSaxReader reader(account);
    // All events but parse_error answer true, so a false result here means that the text is not
    // JSON, not that a member is wrong.
    const bool parsed = Json::sax_parse(text.begin(), text.end(), &reader);
    reader.Finish(parsed);
    return account;
}

}  // namespace kx
