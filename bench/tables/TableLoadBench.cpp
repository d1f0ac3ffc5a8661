// Loads the fixture tables in both forms from memory and, in the same run, reads the same bytes plainly
// (a checksum over every byte), so the figure to compare is the ratio of the per-MB times.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <numeric>

#include "foundation/singleton/SingletonHelper.h"
#include "tables/TableFileStore.h"
#include "tables/TagDataLoader.h"

namespace {

// Keeps all table files in a map, so that the timed loops never touch the disk. The map is both
// the source the loader reads from and the sink it saves to. Fixtures fills it once, with text
// tables from disk and then the binary files made from them, and every benchmark shares the
// result. Each benchmark picks its files by path prefix and hands their total size to ReportPerMB.
// Stored keys are normalised, so prefixes must be written in that same form.
class MemoryFiles : public kx::ITableFileSource, public kx::ITableFileSink {
public:
    // Returns a copy of the bytes, a cost that each read through this interface pays; an unknown
    // path gives nullopt.
    std::optional<std::vector<uint8_t>> Read(const std::string& path) override {
        auto it = files.find(kx::TablePath::Normalise(path));
        return it == files.end() ? std::nullopt : std::optional(it->second);
    }
    bool Write(const std::string& path, const std::vector<uint8_t>& bytes) override {
        files[kx::TablePath::Normalise(path)] = bytes;
        return true;
    }
    // The map is flat, so a folder is just the start of a key. Matching nothing still counts as
    // success.
    bool DeleteFolderFiles(const std::string& folder) override {
        const std::string prefix = kx::TablePath::Normalise(folder);
        std::erase_if(files, [&](const auto& file) { return file.first.rfind(prefix, 0) == 0; });
        return true;
    }
    // The prefix is compared as given, without normalising; no match gives 0.
    size_t TotalBytes(const std::string& prefix) const {
        size_t total = 0;
        for (const auto& [path, bytes] : files) {
            total += path.rfind(prefix, 0) == 0 ? bytes.size() : 0;
        }
        return total;
    }
    std::map<std::string, std::vector<uint8_t>> files;
};

// The static is filled on the first call, which each benchmark makes before its timed loop, so the
// conversion is not measured.
MemoryFiles& Fixtures() {
    static MemoryFiles files = [] {
        MemoryFiles memory;
        const char* source = std::getenv("KX_SOURCE_DIR");
        std::filesystem::path data = std::filesystem::path(source ? source : KX_DEFAULT_SOURCE_DIR) / "data";
        kx::TableFileStore store(data);
        // Only the tables: the folder also holds the generator's scripts.
        for (const auto& entry : std::filesystem::directory_iterator(data)) {
            if (entry.path().extension() != ".txt") {
                continue;
            }
            std::string name = entry.path().filename().string();
            // The added "Text/" keeps the text files apart from the binary ones saved into the
            // same map.
            memory.Write("Text/" + name, *store.Read(name));
        }
        kx::TagDataLoader loader(memory);
        // The loader is a local object, so the singleton must point to it only while it lives and
        // is set back to nullptr before the lambda returns. Loading has to come before saving,
        // which writes out what was loaded.
        kx::SingletonHelper<kx::TagDataLoader>::SetInstance(&loader);
        loader.LoadText("Text/TagRoot.txt", kx::LanguageType::KOR, true, 0);
        loader.SaveAllBinary(kx::TagDataLoader::BinaryRootPath, memory);
        kx::SingletonHelper<kx::TagDataLoader>::SetInstance(nullptr);
        return memory;
    }();
    return files;
}

// Call it after the timed loop, when the iteration count is complete. A rate is megabytes per
// second, and inverting it gives seconds per megabyte: 50 iterations over 2,000,000 bytes make 100
// MB, and in 0.5 s that is a rate of 200, shown as 0.005 s.
void ReportPerMB(benchmark::State& state, size_t bytes) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    double megabytes = static_cast<double>(state.iterations() * bytes) / 1e6;
    state.counters["time_per_MB"] =
        benchmark::Counter(megabytes, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Sums the bytes in place, without the copy that Read makes, over everything under the binary
// prefix. The 64-bit start value makes accumulate add in 64 bits.
void BM_PlainReadBinaryBytes(benchmark::State& state) {
    MemoryFiles& files = Fixtures();
    size_t bytes = files.TotalBytes("Exteral Resources/");
    for (auto _ : state) {
        uint64_t sum = 0;
        for (const auto& [path, data] : files.files) {
            if (path.rfind("Exteral Resources/", 0) == 0) {
                sum = std::accumulate(data.begin(), data.end(), sum);
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    ReportPerMB(state, bytes);
}

// The same set as BM_LoadBinaryTables, each file fetched through the file source as the loader fetches
// it (a copy of its bytes) and summed: the read that any loader of these files pays first.
void BM_PlainReadBinaryFiles(benchmark::State& state) {
    MemoryFiles& files = Fixtures();
    const std::string prefix = "Exteral Resources/Tag/Binary/TagRoot";
    size_t bytes = files.TotalBytes(prefix);
    // Paths are gathered beforehand so that the timed loop does no prefix search. They are stored
    // keys, so Read finds them as long as Normalise leaves a normalised path unchanged.
    std::vector<std::string> paths;
    for (const auto& [path, data] : files.files) {
        if (path.rfind(prefix, 0) == 0) {
            paths.push_back(path);
        }
    }
    for (auto _ : state) {
        uint64_t sum = 0;
        for (const std::string& path : paths) {
            const std::optional<std::vector<uint8_t>> data = files.Read(path);
            sum = std::accumulate(data->begin(), data->end(), sum);
        }
        benchmark::DoNotOptimize(sum);
    }
    ReportPerMB(state, bytes);
}

void BM_LoadBinaryTables(benchmark::State& state) {
    MemoryFiles& files = Fixtures();
    // The set without stage and tutorial files, which the game reads on demand.
    size_t bytes = files.TotalBytes("Exteral Resources/Tag/Binary/TagRoot");
    for (auto _ : state) {
        // A new loader each time keeps one load from reusing the last one's tables; its
        // construction and destruction are timed too.
        kx::TagDataLoader loader(files);
        benchmark::DoNotOptimize(
            loader.LoadBinaryAllSync(kx::TagDataLoader::BinaryRootPath, kx::LanguageType::ENG));
    }
    ReportPerMB(state, bytes);
}

// The baseline for BM_LoadTextTables, covering the same "Text/" bytes without copying them.
void BM_PlainReadTextBytes(benchmark::State& state) {
    MemoryFiles& files = Fixtures();
    size_t bytes = files.TotalBytes("Text/");
    for (auto _ : state) {
        uint64_t sum = 0;
        for (const auto& [path, data] : files.files) {
            if (path.rfind("Text/", 0) == 0) {
                sum = std::accumulate(data.begin(), data.end(), sum);
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    ReportPerMB(state, bytes);
}

void BM_LoadTextTables(benchmark::State& state) {
    MemoryFiles& files = Fixtures();
    size_t bytes = files.TotalBytes("Text/");
    for (auto _ : state) {
        kx::TagDataLoader loader(files);
        benchmark::DoNotOptimize(loader.LoadText("Text/TagRoot.txt", kx::LanguageType::ENG, false, 0));
    }
    ReportPerMB(state, bytes);
}

// Benchmarks run in the order registered, which puts each plain read ahead of the load it is
// compared with.
BENCHMARK(BM_PlainReadBinaryBytes);
BENCHMARK(BM_PlainReadBinaryFiles);
BENCHMARK(BM_LoadBinaryTables);
BENCHMARK(BM_PlainReadTextBytes);
BENCHMARK(BM_LoadTextTables);

}  // namespace
