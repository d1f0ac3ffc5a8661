// Converts the text tables of a data folder into the binary tables under an assets folder, then reads
// the binary set back. Any damaged or missing table ends the program with one line naming the file,
// the position and what was expected; an id that one table names and no table holds ends it with one
// line per such id, naming the file and the line.
#include <filesystem>
#include <iostream>
#include <vector>

#include "foundation/singleton/SingletonHelper.h"
#include "tables/TableFileStore.h"
#include "tables/TagDataLoader.h"
#include "tables/tool/ContentCheck.h"

namespace {

// The texts are checked in English, the language every text must have.
bool CheckContent(const std::filesystem::path& dataDir) {
    kx::TableFileStore source(dataDir);
    kx::TagDataLoader loader(source);
    kx::SingletonHelper<kx::TagDataLoader>::SetInstance(&loader);
    if (loader.LoadText("TagRoot.txt", kx::LanguageType::ENG, true, 0) == nullptr) {
        std::cerr << "table error: " << loader.LastError() << "\n";
        return false;
    }
    kx::SourceLineIndex lines(dataDir);
    const std::vector<kx::ContentProblem> problems = kx::ContentCheck(loader, lines).Run();
    for (const kx::ContentProblem& problem : problems) {
        std::cerr << "content error: " << problem.Message() << "\n";
    }
    kx::SingletonHelper<kx::TagDataLoader>::SetInstance(nullptr);
    return problems.empty();
}

int Convert(const std::filesystem::path& dataDir, const std::filesystem::path& assetsDir) {
    if (!CheckContent(dataDir)) {
        return 1;
    }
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
