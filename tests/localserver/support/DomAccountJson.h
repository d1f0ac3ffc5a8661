#pragma once

#include <string>
#include <string_view>

#include "localserver/save/AccountJson.h"

namespace kx {

// The account's JSON form built as a whole document tree and read back from one: the plain form the
// game's direct writer and streaming reader must match byte for byte, value for value and error for error.
namespace DomAccountJson {
std::string Write(const KXLocalData_Account& account);
// Throws AccountFormatError, as AccountJson::Read does.
KXLocalData_Account Read(std::string_view text);
}  // namespace DomAccountJson

}  // namespace kx
