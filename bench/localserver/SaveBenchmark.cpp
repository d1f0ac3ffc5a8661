// Saving and loading the account, beside a plain write and read of the same bytes in the same run.
// The save is scrambled with the game's own key, read from the build settings as the game reads it.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/Resources.h"
#include "localserver/save/CipherKeyTable.h"
#include "localserver/save/LocalSaveManager.h"

namespace {

// Configured before the first benchmark runs.
const bool gameKeys = [] {
    const char* source = std::getenv("KX_SOURCE_DIR");
    engine::Resources::SetRoots({std::filesystem::path(source ? source : KX_DEFAULT_SOURCE_DIR) / "assets"});
    std::string error;
    if (!kx::CipherKeyTable::ConfigureFromBuildSettings("Settings/BuildSettings", &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        std::exit(1);
    }
    return true;
}();

kx::KXLocalData_Account BenchAccount() {
    kx::KXLocalData_Account account;
    account.UserData.UserID = "n4564800123";
    account.UserData.Gold = 123456789;
    for (int32_t id = 1; id <= 20; ++id) {
        account.UserData.LandDataList.push_back({id, 1, 5000u + static_cast<uint32_t>(id), 1767000000 + id});
    }
    for (uint32_t id = 0; id < 100; ++id) {
        account.TutorialData.Add(970000 + id);
    }
    return account;
}

// Made on first use and removed when the program ends.
struct BenchFolderOwner {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("kx_save_bench_" + std::to_string(::getpid()));
    BenchFolderOwner() { std::filesystem::create_directories(path); }
    ~BenchFolderOwner() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

std::filesystem::path BenchFolder() {
    static BenchFolderOwner owner;
    return owner.path;
}

std::vector<uint8_t> FileBytes() {
    return kx::LocalSaveManager::EncodeAccount(BenchAccount(), kx::CipherKeyTable::GetSaveScrambleKey());
}

void BM_SaveAccount(benchmark::State& state) {
    kx::LocalSaveManager manager;
    manager.Init(BenchFolder());
    manager.GetAccount() = BenchAccount();
    for (auto _ : state) {
        manager.MarkDirty();
        manager.Tick();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * FileBytes().size()));
}
BENCHMARK(BM_SaveAccount);

void BM_PlainWrite(benchmark::State& state) {
    const auto path = BenchFolder() / "plain.bin";
    const std::vector<uint8_t> bytes = FileBytes();
    for (auto _ : state) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_PlainWrite);

// The plain write with the flush to storage that a save must have to survive a crash.
void BM_PlainWriteFlushed(benchmark::State& state) {
    const auto path = BenchFolder() / "plain.bin";
    const std::vector<uint8_t> bytes = FileBytes();
    for (auto _ : state) {
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
        ::fsync(fd);
        ::close(fd);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_PlainWriteFlushed);

// A new file written and flushed with its folder: the least a write costs that survives a crash once
// it has answered, the durability a purchase waits for.
void WriteFlushedWithFolder(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    ::unlink(path.c_str());
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
    ::fsync(fd);
    ::close(fd);
    int folder = ::open(BenchFolder().c_str(), O_RDONLY | O_DIRECTORY);
    ::fsync(folder);
    ::close(folder);
}

void BM_PlainWriteFlushedWithFolder(benchmark::State& state) {
    const auto path = BenchFolder() / "plain.bin";
    const std::vector<uint8_t> bytes = FileBytes();
    for (auto _ : state) {
        WriteFlushedWithFolder(path, bytes);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_PlainWriteFlushedWithFolder);

// The save beside the durable write in alternating blocks: a flush's time swings with the disk's other
// work from one second to the next, so two benchmarks run one after the other can disagree by half. Blocks
// of a few saves keep both sides on the same disk state. Reported time is the saves' alone.
void BM_SavePairedWithDurableWrite(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    constexpr int kBlock = 8;
    kx::LocalSaveManager manager;
    manager.Init(BenchFolder());
    manager.GetAccount() = BenchAccount();
    const auto path = BenchFolder() / "plain.bin";
    const std::vector<uint8_t> bytes = FileBytes();
    Clock::duration saveTime{};
    Clock::duration writeTime{};
    int inBlock = 0;
    const auto writeBlock = [&] {
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < inBlock; ++i) {
            WriteFlushedWithFolder(path, bytes);
        }
        writeTime += Clock::now() - start;
        inBlock = 0;
    };
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        manager.MarkDirty();
        manager.Tick();
        const Clock::duration took = Clock::now() - start;
        state.SetIterationTime(std::chrono::duration<double>(took).count());
        saveTime += took;
        if (++inBlock == kBlock) {
            writeBlock();
        }
    }
    writeBlock();
    state.counters["ratio_to_durable_write"] =
        std::chrono::duration<double>(saveTime).count() / std::chrono::duration<double>(writeTime).count();
}
BENCHMARK(BM_SavePairedWithDurableWrite)->UseManualTime();

void BM_LoadAccount(benchmark::State& state) {
    kx::LocalSaveManager manager;
    manager.Init(BenchFolder());
    manager.GetAccount() = BenchAccount();
    manager.MarkDirty();
    manager.Tick();
    for (auto _ : state) {
        manager.ResetData();
        manager.Load();
        benchmark::DoNotOptimize(manager.GetAccount().UserData.Gold);
    }
    if (manager.GetAccount().TutorialData.CompleteTutorialIDCount() != 100) {
        state.SkipWithError("the account did not load back");
    }
}
BENCHMARK(BM_LoadAccount);

void BM_PlainRead(benchmark::State& state) {
    const auto path = BenchFolder() / "plain.bin";
    {
        const std::vector<uint8_t> bytes = FileBytes();
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_PlainRead);

}  // namespace
