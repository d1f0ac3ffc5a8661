/*
 * Maps a sound kind to its sound id by using the enum value as an array index, with 0 as the
 * answer for a value outside the table.
 */
#include "foundation/sound/IngameSoundIdTable.h"

#include <array>

namespace kx {
namespace {

// Indexed by sound kind; entry 0 stands for None.
constexpr std::array<uint32_t, 43> kSoundIds = {
    0,      2050,    2818,    5378,   5634,    5890,    6146,   387587,  3330,    3842,    957955,
    958211, 958467,  958723,  162818, 1035779, 1073155, 23043,  160515,  9218,    3586,    3586,
    8194,   1072387, 1072643, 261123, 426499,  679427,  679939, 679683,  958979,  1036035, 1035523,
    959235, 959491,  959747,  960003, 960259,  960771,  960515, 1036803, 1036291, 1036547,
};

}  // namespace

uint32_t IngameSoundIdTable::GetSoundId(IngameSoundType type) {
    const auto index = static_cast<int32_t>(type);
    // The lower bound also turns away negative values, which would index before the array. Kinds
    // 20 and 21 both give 3586.
    return index > 0 && index < static_cast<int32_t>(kSoundIds.size()) ? kSoundIds[index] : 0;
}

}  // namespace kx
