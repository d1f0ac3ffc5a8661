/*
 * Formats a vector as text with the stream's default float precision.
 */
#include "board/kinds/BoardVector.h"

#include <sstream>

namespace kx {

std::string BoardVector::ToString() const {
    std::ostringstream out;
    out << "X : " << X << ", Y : " << Y;
    return out.str();
}

}  // namespace kx
