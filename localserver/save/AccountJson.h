#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "localserver/save/KXLocalData_Account.h"

namespace kx {

// The account text is not JSON, or a member has the wrong type; says which member.
class AccountFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The save file's JSON form of the account: members in record order, not pretty-printed.
// A member missing from the text keeps the record's constructed value; unknown members are ignored.
namespace AccountJson {
std::string Write(const KXLocalData_Account& account);
// The same text appended to `out`, so a file can be built in one buffer.
void AppendTo(const KXLocalData_Account& account, std::vector<uint8_t>& out);
// Throws AccountFormatError, and nothing else, for a text that is not an account.
KXLocalData_Account Read(std::string_view text);

// Read's two readers. The quick one takes only what a saved file holds: a text of printable ASCII (and
// JSON white space) without escapes, that is an account with no wrong, repeated or null member and no
// fraction anywhere. It fills `account` and answers true for such a text, and answers false for any
// other, which the one naming faults then reads: the two agree on every text the quick one takes.
bool TryReadFaultless(std::string_view text, KXLocalData_Account& account);
KXLocalData_Account ReadNamingFaults(std::string_view text);
}  // namespace AccountJson

}  // namespace kx
