// Feeds arbitrary bytes to the stage-resume record decoder. Damage must end in GameRecordReadError and
// nothing else; an accepted record must encode and decode back to itself.
#include <cstddef>
#include <cstdint>
#include <span>

#include "fuzz/FuzzSupport.h"
#include "ingame/resume/GameRecordCodec.h"
#include "ingame/resume/GameRecordReadError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kx::GameRecord record;
    try {
        record = kx::GameRecordCodec::Decode(std::span<const uint8_t>(data, size));
    } catch (const kx::GameRecordReadError&) {
        return 0;
    }
    if (kx::GameRecordCodec::Decode(kx::GameRecordCodec::Encode(record)) != record) {
        kx::fuzz::Fail("an accepted record does not read back the same");
    }
    return 0;
}
