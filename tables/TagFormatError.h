#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace kx {

// A table file that does not hold what its layout promises: names the file, where, and what was expected.
class TagFormatError : public std::runtime_error {
public:
    TagFormatError(std::string file, std::string position, std::string expected);

    const std::string& File() const { return m_File; }
    const std::string& Position() const { return m_Position; }
    const std::string& Expected() const { return m_Expected; }

private:
    std::string m_File;
    std::string m_Position;
    std::string m_Expected;
};

// A value text that is no value of its type; the text reader adds file and position.
class TagConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace kx
