// Converts the text tables of a data folder into the binary tables under an assets folder, then reads
// the binary set back. Any damaged or missing table ends the program with one line naming the file,
// the position and what was expected.
#include <filesystem>
#include <iostream>

#include "foundation/singleton/SingletonHelper.h"
#include "tables/TableFileStore.h"
#include "tables/TagDataLoader.h"

namespace {

int Convert(const std::filesystem::path& dataDir, const std::filesystem::path& assetsDir) {
    kx::TableFileStore source(dataDir);
    kx::TableFileStore assets(assetsDir);
    kx::TagDataLoader loader(source);
    kx::SingletonHelper<kx::TagDataLoader>::SetInstance(&loader);
    if (loader.LoadText("TagRoot.txt", kx::LanguageType::KOR, true, 0) == nullptr) {
        std::cerr << "table error: " << loader.LastError() << "\n";
        return 1;
    }
    if (!loader.SaveAllBinary(kx::TagDataLoader::BinaryRootPath, assets)) {
        std::cerr << "table error: could not write the binary tables under " << assetsDir << "\n";
        return 1;
    }
    // The text tables go beside them for builds that load the text form.
    const kx::TablePath textRoot = kx::TablePath::Split(kx::TagDataLoader::TextRootPath);
    for (const auto& entry : std::filesystem::directory_iterator(dataDir)) {
        if (entry.path().extension() == ".txt") {
            auto bytes = source.Read(entry.path().filename().string());
            if (!bytes || !assets.Write(textRoot.Join(entry.path().filename().string()), *bytes)) {
                std::cerr << "table error: could not copy " << entry.path() << "\n";
                return 1;
            }
        }
    }
    kx::TagDataLoader check(assets);
    kx::SingletonHelper<kx::TagDataLoader>::SetInstance(&check);
    if (check.LoadBinaryAllSync(kx::TagDataLoader::BinaryRootPath, kx::LanguageType::KOR) == nullptr) {
        std::cerr << "table error: the written binary tables do not read back: " << check.LastError() << "\n";
        return 1;
    }
    kx::SingletonHelper<kx::TagDataLoader>::SetInstance(nullptr);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: kx_table_converter DATA_DIR ASSETS_DIR\n";
        return 2;
    }
    return Convert(argv[1], argv[2]);
}
