// Feeds arbitrary text to the text table reader as a root, string table or category file. Malformed input
// must end in none, false or TagFormatError, never in a crash or a hang.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tables/TagFormatError.h"
#include "tables/TagTextReader.h"
#include "tables/TagTypeRegistration.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kx::TagTypeRegistration::Initialize();
    if (size == 0) {
        return 0;
    }
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    bool editing = (data[0] & 0x10) != 0;
    kx::TagTextReader reader;
    try {
        switch (data[0] % 3) {
            case 0:
                reader.ParseRoot(text, kx::LanguageType::ENG, editing, 0, "fuzz");
                break;
            case 1: {
                kx::TagStringTable table;
                table.Init(kx::LanguageType::ENG, editing, 0);
                reader.LoadStringTableText(table, text, "fuzz");
                break;
            }
            default: {
                // The reader resolves translations against the root's string table, so the root stays alive.
                auto root =
                    reader.ParseRoot("{\"Name\":\"R\"\"Version\":0\"CategoryCount\":0\"CategoryList\"{}",
                                     kx::LanguageType::ENG, editing, 0);
                reader.ReadCategory(text, "fuzz");
                break;
            }
        }
    } catch (const kx::TagFormatError&) {
    }
    return 0;
}
