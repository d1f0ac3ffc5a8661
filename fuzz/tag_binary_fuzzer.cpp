// Feeds arbitrary bytes to the binary table reader as a root, string, category or stage file. Damage must
// end in TagFormatError, never in a crash, a hang or a huge allocation.
#include <cstddef>
#include <cstdint>

#include "tables/ByteReader.h"
#include "tables/TagBinaryReader.h"
#include "tables/TagFormatError.h"
#include "tables/TagTypeRegistration.h"
#include "tables/records/StageRecords.h"
#include "tables/records/TutorialRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kx::TagTypeRegistration::Initialize();
    if (size == 0) {
        return 0;
    }
    kx::ByteReader reader(std::span<const uint8_t>(data + 1, size - 1), "fuzz");
    kx::TagBinaryReader binary;
    kx::TagStringTable table;
    table.Init(kx::LanguageType::ENG, data[0] & 0x10, 0);
    binary.SetStringTable(&table);
    try {
        switch (data[0] % 5) {
            case 0:
                binary.ReadRoot(reader, kx::LanguageType::ENG, 0);
                break;
            case 1:
                binary.ReadStringFile(table, reader);
                break;
            case 2:
                binary.ReadCategory(reader);
                break;
            case 3: {
                kx::KXStageData stage;
                binary.ReadObjectHeader(reader);
                binary.ReadObject(reader, stage);
                break;
            }
            default: {
                kx::KXTutorialData tutorial;
                binary.ReadObjectHeader(reader);
                binary.ReadObject(reader, tutorial);
                break;
            }
        }
    } catch (const kx::TagFormatError&) {
    }
    return 0;
}
