// The quick reader of the account: rapidjson's SAX reader straight into the records, for the texts a
// save holds. It judges nothing: wherever the reader that names faults would have a fault to name, or the
// two parsers could read a text differently, it gives up and leaves the text to that reader.
#include <rapidjson/error/error.h>
#include <rapidjson/reader.h>

#include <array>
#include <cstring>
#include <limits>
#include <string>
#include <utility>

#include "localserver/save/AccountFields.h"
#include "localserver/save/AccountJson.h"
#include "localserver/save/AccountJsonScalar.h"

namespace kx {
namespace {

using AccountJsonScalar::Fits;
using AccountJsonScalar::Scalar;

bool IsPlainByte(unsigned char c) {
    return (c >= 0x20 && c < 0x7F && c != '\\') || c == '\t' || c == '\n' || c == '\r';
}

constexpr uint64_t kOnes = 0x0101010101010101;
constexpr uint64_t kHighBits = 0x8080808080808080;
// Non-zero when a byte of `word` is below `limit` (at most 0x80).
constexpr uint64_t HasByteBelow(uint64_t word, uint64_t limit) {
    return (word - limit * kOnes) & ~word & kHighBits;
}
constexpr uint64_t HasByte(uint64_t word, uint64_t byte) {
    return HasByteBelow(word ^ (byte * kOnes), 1);
}

// Printable ASCII without a backslash, and JSON white space: both parsers read such a text alike, byte for
// byte (no escape to decode, no encoding to check, no byte-order mark, no NUL that rapidjson would take
// for the end of the text).
bool IsPlainText(std::string_view text) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    size_t at = 0;
    // Eight bytes at a time: any byte with the high bit, a DEL or a backslash fails the text; a control
    // byte (white space among them) sends the word to the byte-wise check.
    for (; at + sizeof(uint64_t) <= text.size(); at += sizeof(uint64_t)) {
        uint64_t word;
        std::memcpy(&word, bytes + at, sizeof(word));
        if (((word & kHighBits) | HasByte(word, 0x7F) | HasByte(word, '\\')) != 0) {
            return false;
        }
        if (HasByteBelow(word, 0x20) != 0) {
            for (size_t i = 0; i < sizeof(word); ++i) {
                if (!IsPlainByte(bytes[at + i])) {
                    return false;
                }
            }
        }
    }
    for (; at < text.size(); ++at) {
        if (!IsPlainByte(bytes[at])) {
            return false;
        }
    }
    return true;
}

enum class MemberKind : uint8_t { Flag, Text, Int32, Int64, UInt32, Ids, List, Section };

template <class T>
constexpr MemberKind KindOf() {
    if constexpr (std::is_same_v<T, bool>) {
        return MemberKind::Flag;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return MemberKind::Text;
    } else if constexpr (std::is_same_v<T, int32_t>) {
        return MemberKind::Int32;
    } else if constexpr (std::is_same_v<T, int64_t>) {
        return MemberKind::Int64;
    } else {
        static_assert(std::is_same_v<T, uint32_t>, "a saved member of a type the quick reader does not know");
        return MemberKind::UInt32;
    }
}

struct MemberTable;
// Lists the members of the record a section member holds, or of a new item appended to a list member.
using OpenRecord = void (*)(void* target, MemberTable& members);

struct Member {
    const char* name;
    MemberKind kind;
    void* target;
    int64_t min;  // a whole number's range: its bounds, or its type's
    int64_t max;
    OpenRecord open;  // Section, List
};

// The members of one open record, in record order; as many as a record's set of seen members can mark.
struct MemberTable {
    static constexpr int kCapacity = 64;
    std::array<Member, kCapacity> members;
    int count = 0;
    bool overflowed = false;
};

class MemberLister {
public:
    explicit MemberLister(MemberTable& table) : table_(table) {}

    template <class T>
    void Plain(const char* name, T& member) {
        if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            Add({name, KindOf<T>(), &member, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()});
        } else {
            Add({name, KindOf<T>(), &member});
        }
    }
    template <class T>
    void Bounded(const char* name, T& member, int64_t min, int64_t max) {
        Add({name, KindOf<T>(), &member, min, max});
    }
    void Ids(const char* name, std::vector<uint32_t>& member) { Add({name, MemberKind::Ids, &member}); }
    template <class Record>
    void List(const char* name, std::vector<Record>& member, bool) {
        Add({name, MemberKind::List, &member, 0, 0, &OpenItem<Record>});
    }
    template <class Record>
    void Section(const char* name, Record& member) {
        Add({name, MemberKind::Section, &member, 0, 0, &OpenSection<Record>});
    }

    template <class Record>
    static void ListMembers(Record& record, MemberTable& table) {
        MemberLister lister(table);
        AccountFields::Visit(record, lister);
    }

    template <class Record>
    static void OpenSection(void* target, MemberTable& table) {
        ListMembers(*static_cast<Record*>(target), table);
    }

private:
    template <class Record>
    static void OpenItem(void* target, MemberTable& table) {
        ListMembers(static_cast<std::vector<Record>*>(target)->emplace_back(), table);
    }

    void Add(const Member& member) {
        if (table_.count == MemberTable::kCapacity) {
            table_.overflowed = true;
            return;
        }
        table_.members[table_.count++] = member;
    }

    MemberTable& table_;
};

bool NameIs(const Member& member, const char* key, size_t length) {
    return std::strncmp(member.name, key, length) == 0 && member.name[length] == '\0';
}

// rapidjson's SAX handler. Every event answers whether reading goes on; false gives the text up.
class QuickAccountReader {
public:
    explicit QuickAccountReader(KXLocalData_Account& account) : account_(account) {}

    bool Null() { return skipDepth_ > 0 || (depth_ > 0 && IsUnknownMemberValue()); }
    bool Bool(bool value) { return OnScalar({Scalar::Kind::Flag, value}); }
    bool Int(int value) { return OnScalar({Scalar::Kind::Signed, false, value}); }
    bool Int64(int64_t value) { return OnScalar({Scalar::Kind::Signed, false, value}); }
    bool Uint(unsigned value) { return OnScalar({Scalar::Kind::Unsigned, false, 0, value}); }
    bool Uint64(uint64_t value) { return OnScalar({Scalar::Kind::Unsigned, false, 0, value}); }
    // No member holds a fraction, and the two parsers may round one near the limits differently.
    bool Double(double) { return false; }
    bool RawNumber(const char*, rapidjson::SizeType, bool) { return false; }
    bool String(const char* text, rapidjson::SizeType length, bool);
    bool StartObject();
    bool Key(const char* name, rapidjson::SizeType length, bool);
    bool EndObject(rapidjson::SizeType) { return OnEnd(); }
    bool StartArray();
    bool EndArray(rapidjson::SizeType) { return OnEnd(); }

private:
    // The account, a section, a list, an item of it: the deepest the records go.
    static constexpr int kMaxDepth = 4;
    // The deepest an unknown member's value may nest here. rapidjson's reader recurses as deep as the
    // text nests, so this bounds the call stack; a deeper text goes to the other reader.
    static constexpr int kMaxSkipDepth = 64;

    struct Frame {
        enum class Kind { Record, List, Ids };
        Kind kind = Kind::Record;
        MemberTable members;  // Record
        uint64_t seen = 0;    // Record: members met so far
        int next = 0;         // Record: the member expected next (a save holds them in record order)
        const Member* pending = nullptr;  // Record: the member of the last key; none for an unknown one
        void* target = nullptr;           // List, Ids: the vector the elements go into
        OpenRecord openItem = nullptr;    // List
    };

    Frame& Top() { return frames_[depth_ - 1]; }
    // The value of an unknown member, which is read past.
    bool IsUnknownMemberValue() { return Top().kind == Frame::Kind::Record && Top().pending == nullptr; }
    const Member* TakePending() { return std::exchange(Top().pending, nullptr); }

    Frame* Push(Frame::Kind kind) {
        if (depth_ == kMaxDepth) {
            return nullptr;
        }
        Frame& frame = frames_[depth_++];
        frame.kind = kind;
        frame.members.count = 0;
        frame.members.overflowed = false;
        frame.seen = 0;
        frame.next = 0;
        frame.pending = nullptr;
        return &frame;
    }
    bool PushRecord(OpenRecord open, void* target) {
        Frame* frame = Push(Frame::Kind::Record);
        if (frame == nullptr) {
            return false;
        }
        open(target, frame->members);
        return !frame->members.overflowed;
    }

    bool OnScalar(const Scalar& value);
    bool OnEnd();
    template <class T>
    static bool AssignWhole(const Member& member, const Scalar& value);

    KXLocalData_Account& account_;
    std::array<Frame, kMaxDepth> frames_;
    int depth_ = 0;
    int skipDepth_ = 0;  // nesting left inside the value of an unknown member
};

template <class T>
bool QuickAccountReader::AssignWhole(const Member& member, const Scalar& value) {
    if (!Fits<T>(value)) {
        return false;
    }
    const T whole = AccountJsonScalar::WholeValue<T>(value);
    if (static_cast<int64_t>(whole) < member.min || static_cast<int64_t>(whole) > member.max) {
        return false;
    }
    *static_cast<T*>(member.target) = whole;
    return true;
}

bool QuickAccountReader::OnScalar(const Scalar& value) {
    if (skipDepth_ > 0) {
        return true;
    }
    if (depth_ == 0) {
        return false;
    }
    Frame& frame = Top();
    switch (frame.kind) {
        case Frame::Kind::Record: {
            const Member* member = TakePending();
            if (member == nullptr) {
                return true;
            }
            switch (member->kind) {
                case MemberKind::Flag:
                    if (value.kind != Scalar::Kind::Flag) {
                        return false;
                    }
                    *static_cast<bool*>(member->target) = value.flag;
                    return true;
                case MemberKind::Int32:
                    return AssignWhole<int32_t>(*member, value);
                case MemberKind::Int64:
                    return AssignWhole<int64_t>(*member, value);
                case MemberKind::UInt32:
                    return AssignWhole<uint32_t>(*member, value);
                default:
                    return false;
            }
        }
        case Frame::Kind::Ids:
            if (!Fits<uint32_t>(value)) {
                return false;
            }
            static_cast<std::vector<uint32_t>*>(frame.target)
                ->push_back(static_cast<uint32_t>(value.unsignedWhole));
            return true;
        case Frame::Kind::List:
            return false;
    }
    return false;
}

bool QuickAccountReader::String(const char* text, rapidjson::SizeType length, bool) {
    if (skipDepth_ > 0) {
        return true;
    }
    if (depth_ == 0 || Top().kind != Frame::Kind::Record) {
        return false;
    }
    const Member* member = TakePending();
    if (member == nullptr) {
        return true;
    }
    if (member->kind != MemberKind::Text) {
        return false;
    }
    static_cast<std::string*>(member->target)->assign(text, length);
    return true;
}

bool QuickAccountReader::StartObject() {
    if (skipDepth_ > 0) {
        return ++skipDepth_ <= kMaxSkipDepth;
    }
    if (depth_ == 0) {
        return PushRecord(&MemberLister::OpenSection<KXLocalData_Account>, &account_);
    }
    Frame& frame = Top();
    switch (frame.kind) {
        case Frame::Kind::Record: {
            const Member* member = TakePending();
            if (member == nullptr) {
                skipDepth_ = 1;
                return true;
            }
            return member->kind == MemberKind::Section && PushRecord(member->open, member->target);
        }
        case Frame::Kind::List:
            return PushRecord(frame.openItem, frame.target);
        case Frame::Kind::Ids:
            return false;
    }
    return false;
}

bool QuickAccountReader::StartArray() {
    if (skipDepth_ > 0) {
        return ++skipDepth_ <= kMaxSkipDepth;
    }
    if (depth_ == 0 || Top().kind != Frame::Kind::Record) {
        return false;
    }
    const Member* member = TakePending();
    if (member == nullptr) {
        skipDepth_ = 1;
        return true;
    }
    if (member->kind != MemberKind::List && member->kind != MemberKind::Ids) {
        return false;
    }
    Frame* frame = Push(member->kind == MemberKind::List ? Frame::Kind::List : Frame::Kind::Ids);
    if (frame == nullptr) {
        return false;
    }
    frame->target = member->target;
    frame->openItem = member->open;
    return true;
}

bool QuickAccountReader::Key(const char* name, rapidjson::SizeType length, bool) {
    if (skipDepth_ > 0) {
        return true;
    }
    Frame& frame = Top();
    const MemberTable& table = frame.members;
    int index = -1;
    if (frame.next < table.count && NameIs(table.members[frame.next], name, length)) {
        index = frame.next;
    } else {
        for (int i = 0; i < table.count; ++i) {
            if (NameIs(table.members[i], name, length)) {
                index = i;
                break;
            }
        }
    }
    if (index < 0) {
        frame.pending = nullptr;
        return true;
    }
    // A repeated member counts with its last value only; that is left to the other reader.
    const uint64_t bit = uint64_t{1} << index;
    if ((frame.seen & bit) != 0) {
        return false;
    }
    frame.seen |= bit;
    frame.pending = &table.members[index];
    frame.next = index + 1;
    return true;
}

bool QuickAccountReader::OnEnd() {
    if (skipDepth_ > 0) {
        --skipDepth_;
    } else {
        --depth_;
    }
    return true;
}

}  // namespace

bool AccountJson::TryReadFaultless(std::string_view text, KXLocalData_Account& account) {
    account = KXLocalData_Account{};
    if (!IsPlainText(text)) {
        return false;
    }
    // Read in place, in a copy the reader may write its ends of texts into: then rapidjson needs no
    // buffer of its own, and the text stays whole for the other reader. The copy ends in a NUL, where
    // the reader stops, and holds none before it.
    std::string copy(text);
    rapidjson::InsituStringStream stream(copy.data());
    QuickAccountReader handler(account);
    rapidjson::Reader reader;
    return !reader.Parse<rapidjson::kParseInsituFlag>(stream, handler).IsError();
}

}  // namespace kx
