// Writes the account's JSON straight into the output buffer: one pass over the records, no document tree.
#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "localserver/save/AccountFields.h"
#include "localserver/save/AccountJson.h"

namespace kx {
namespace {

// Visitor handed to AccountFields::Visit, which calls back with a name and value for the members
// of a record; nested records go through Object again, so the recursion follows the data. Out
// needs value_type, push_back and insert at the end, which both std::string and a byte vector
// have.
template <class Out>
class JsonWriter {
public:
    explicit JsonWriter(Out& out) : out_(out) {}

    template <class Record>
    void Object(const Record& record) {
        Put('{');
        first_ = true;
        AccountFields::Visit(record, *this);
        Put('}');
        // One flag serves all depths. An inner record without members would leave it true, and the
        // parent's next member would lose its comma: {"a":{}"b":1}.
        first_ = false;
    }

    template <class T>
    void Plain(const char* name, const T& value) {
        Key(name);
        Value(value);
    }
    // The limits are ignored here, so a value outside them is written as it stands.
    template <class T>
    void Bounded(const char* name, const T& value, int64_t, int64_t) {
        Plain(name, value);
    }
    // Commas between elements come from the index, since first_ only tells about members of an
    // object. An empty list is written as [].
    void Ids(const char* name, const std::vector<uint32_t>& ids) {
        Key(name);
        Put('[');
        for (size_t i = 0; i < ids.size(); ++i) {
            if (i > 0) {
                Put(',');
            }
            Value(ids[i]);
        }
        Put(']');
    }
    template <class Record>
    void List(const char* name, const std::vector<Record>& list, bool omitWhenEmpty) {
        // Must come before Key, so that an omitted list leaves neither a name nor a comma behind.
        if (omitWhenEmpty && list.empty()) {
            return;
        }
        Key(name);
        Put('[');
        for (size_t i = 0; i < list.size(); ++i) {
            if (i > 0) {
                Put(',');
            }
            Object(list[i]);
        }
        Put(']');
    }
    template <class Record>
    void Section(const char* name, const Record& record) {
        Key(name);
        Object(record);
    }

private:
    void Put(char c) { out_.push_back(static_cast<typename Out::value_type>(c)); }
    void Put(std::string_view text) { out_.insert(out_.end(), text.begin(), text.end()); }

    // Member names are plain ASCII and need no escaping.
    void Key(const char* name) {
        if (!first_) {
            Put(',');
        }
        first_ = false;
        Put('"');
        Put(std::string_view(name));
        Put("\":");
    }

    void Value(bool value) { Put(value ? std::string_view("true") : std::string_view("false")); }
    template <class T>
    requires std::is_integral_v<T>
    void Value(T value) {
        // The longest 64-bit number, -9223372036854775808, takes 20 characters, so to_chars cannot
        // run out of room.
        char digits[24];
        auto end = std::to_chars(digits, digits + sizeof(digits), value).ptr;
        Put(std::string_view(digits, static_cast<size_t>(end - digits)));
    }
    // Printable ASCII without quote or backslash stands as it is; anything else takes the JSON library's
    // escaping, which also refuses a text that is not UTF-8.
    void Value(const std::string& text) {
        // Bytes from 0x80 up fail this test whether char is signed or not, so non-ASCII text goes
        // to the library.
        const bool plain = std::all_of(text.begin(), text.end(),
                                       [](char c) { return c >= 0x20 && c < 0x7F && c != '"' && c != '\\'; });
        if (plain) {
            Put('"');
            Put(std::string_view(text));
            Put('"');
        } else {
            Put(nlohmann::json(text).dump());
        }
    }

    Out& out_;
    bool first_ = true;
};

template <class Out>
void WriteTo(const KXLocalData_Account& account, Out& out) {
    JsonWriter<Out>(out).Object(account);
}

}  // namespace

std::string AccountJson::Write(const KXLocalData_Account& account) {
    std::string text;
    WriteTo(account, text);
    return text;
}

// Appends after what out already holds. When a text is refused as not UTF-8, the exception leaves
// the part written before it in out.
void AccountJson::AppendTo(const KXLocalData_Account& account, std::vector<uint8_t>& out) {
    WriteTo(account, out);
}

}  // namespace kx
