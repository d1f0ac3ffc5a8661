/*
 * Builds the message of a format error and keeps its parts.
 */
#include "tables/TagFormatError.h"

namespace kx {

// The base is initialised first, so the message copies the strings before they are moved.
TagFormatError::TagFormatError(std::string file, std::string position, std::string expected)
    : std::runtime_error((file.empty() ? std::string("<table>") : file) + ": at " + position + ": expected " +
                         expected),
      m_File(std::move(file)),
      m_Position(std::move(position)),
      m_Expected(std::move(expected)) {}

}  // namespace kx
