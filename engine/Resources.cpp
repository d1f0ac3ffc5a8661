/*
 * Finds resource files under an ordered list of roots, reads them, and caches typed assets built
 * by registered loaders. Raw loads go from LoadText to LoadBytes to Locate, which normalizes the
 * path and searches the roots; typed loads enter at LoadErased, which tries the cache, then looks
 * for a loader, then calls Locate. Templates skip these files and come from TemplateRegistry.
 * Roots, loaders and cache share one process-wide state, and the asynchronous variants post the
 * matching synchronous call to AsyncQueue.
 */
#include "engine/Resources.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <unordered_map>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ResourcePath.h"
#include "engine/TemplateRegistry.h"

namespace engine {
namespace {

struct ResourceState {
    std::vector<std::filesystem::path> roots;
    std::unordered_map<std::type_index, std::function<std::shared_ptr<Asset>(const std::string&,
                                                                             const std::filesystem::path&)>>
        loaders;
    // Keyed by type as well as path, so one file can be cached as two asset kinds. The reference
    // held here is the one UnloadUnused discounts.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Asset>> cache;
};

std::optional<Resources::Bytes> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    Resources::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Reaching the end of the file does not set badbit, so an empty file gives empty bytes while a
    // read error gives none.
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

void AddBuiltInLoaders(ResourceState& state) {
    state.loaders[typeid(TextAsset)] = [](const std::string&,
                                          const std::filesystem::path& file) -> std::shared_ptr<Asset> {
        auto bytes = ReadFile(file);
        return bytes ? std::make_shared<TextAsset>(std::move(*bytes)) : nullptr;
    };
}

// The built-in loaders are added to a local object, since calling State() from its own initializer
// would re-enter it.
ResourceState& State() {
    static ResourceState state = [] {
        ResourceState initial;
        AddBuiltInLoaders(initial);
        return initial;
    }();
    return state;
}

// The file named `name`, or else the first (in name order) whose name without extension is `name`.
std::optional<std::filesystem::path> FindInFolder(const std::filesystem::path& folder,
                                                  const std::string& name) {
    std::error_code error;
    std::filesystem::path exact = folder / name;
    if (std::filesystem::is_regular_file(exact, error)) {
        return exact;
    }
    if (!std::filesystem::is_directory(folder, error)) {
        return std::nullopt;
    }
    std::optional<std::filesystem::path> best;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const auto& candidate = entry.path();
        // Directory order is unspecified, so the smallest filename is kept: for "Icon",
        // "Icon.json" wins over "Icon.png". stem() drops just the last extension, so "Icon.v2.png"
        // answers to "Icon.v2" and not to "Icon".
        if (candidate.has_extension() && candidate.stem() == name && entry.is_regular_file(error) &&
            (!best || candidate.filename() < best->filename())) {
            best = candidate;
        }
    }
    return best;
}

}  // namespace

void Resources::SetRoots(std::vector<std::filesystem::path> roots) {
    State().roots = std::move(roots);
}

void Resources::AddRoot(std::filesystem::path root) {
    std::vector<std::filesystem::path>& roots = State().roots;
    // Paths are compared as written, so "assets" and "./assets" count as two roots.
    if (std::find(roots.begin(), roots.end(), root) == roots.end()) {
        roots.push_back(std::move(root));
    }
}

const std::vector<std::filesystem::path>& Resources::GetRoots() {
    return State().roots;
}

void Resources::UseDefaultRoots(const std::filesystem::path& sourceDir,
                                const std::filesystem::path& buildDir) {
    SetRoots({sourceDir / "assets", buildDir / "assets"});
}

std::optional<std::filesystem::path> Resources::Locate(std::string_view path) {
    auto canonical = ResourcePath::Normalize(path);
    if (!canonical) {
        Log::Warning("resource path refused: \"" + std::string(path) + "\"");
        return std::nullopt;
    }
    std::filesystem::path relative(*canonical);
    // Root order outranks an exact name: "Tag.bytes" in the first root wins over a file named just
    // "Tag" in the second.
    for (const auto& root : State().roots) {
        if (auto file = FindInFolder((root / relative).parent_path(), relative.filename().string())) {
            return file;
        }
    }
    return std::nullopt;
}

std::optional<Resources::Bytes> Resources::LoadBytes(std::string_view path) {
    auto file = Locate(path);
    return file ? ReadFile(*file) : std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    auto bytes = LoadBytes(path);
    return bytes ? std::optional<std::string>(std::string(bytes->begin(), bytes->end())) : std::nullopt;
}

std::shared_ptr<AsyncResult<Resources::Bytes>> Resources::LoadBytesAsync(std::string_view path) {
    auto result = std::make_shared<AsyncResult<Bytes>>();
    // The path is copied because the caller's view may be gone when the task runs; the captured
    // result stays alive even if the caller drops it.
    AsyncQueue::Post([result, requested = std::string(path)] {
        if (auto bytes = LoadBytes(requested)) {
            result->Complete(std::move(*bytes));
        } else {
            result->Fail("cannot read resource \"" + requested + "\"");
        }
    });
    return result;
}

std::shared_ptr<AsyncResult<std::string>> Resources::LoadTextAsync(std::string_view path) {
    auto result = std::make_shared<AsyncResult<std::string>>();
    AsyncQueue::Post([result, requested = std::string(path)] {
        if (auto text = LoadText(requested)) {
            result->Complete(std::move(*text));
        } else {
            result->Fail("cannot read resource \"" + requested + "\"");
        }
    });
    return result;
}

const Node* Resources::LoadTemplate(std::string_view path) {
    return TemplateRegistry::Get(path);
}

Node* Resources::Instantiate(std::string_view path, Node* parent) {
    const Node* prototype = LoadTemplate(path);
    if (!prototype) {
        Log::Warning("no template at \"" + std::string(path) + "\"");
        return nullptr;
    }
    return Node::Instantiate(*prototype, parent);
}

std::shared_ptr<AsyncResult<const Node*>> Resources::LoadTemplateAsync(std::string_view path) {
    auto result = std::make_shared<AsyncResult<const Node*>>();
    AsyncQueue::Post([result, requested = std::string(path)] {
        if (const Node* prototype = LoadTemplate(requested)) {
            result->Complete(prototype);
        } else {
            result->Fail("no template at \"" + requested + "\"");
        }
    });
    return result;
}

// Replaces an earlier loader of the same type, but assets already cached stay. Load<T> casts
// results back without a check, which relies on RegisterLoader<T> filing the loader under
// typeid(T).
void Resources::RegisterLoaderErased(std::type_index type, ErasedLoader loader) {
    State().loaders[type] = std::move(loader);
}

std::shared_ptr<Asset> Resources::LoadErased(std::type_index type, std::string_view path) {
    auto canonical = ResourcePath::Normalize(path);
    if (!canonical) {
        Log::Warning("resource path refused: \"" + std::string(path) + "\"");
        return nullptr;
    }
    ResourceState& state = State();
    auto key = std::make_pair(type, *canonical);
    // A hit returns the shared object without touching the disk, so a changed file is not seen
    // until its entry is dropped.
    if (auto it = state.cache.find(key); it != state.cache.end()) {
        return it->second;
    }
    auto loader = state.loaders.find(type);
    if (loader == state.loaders.end()) {
        Log::Error("no loader for the asset kind asked at \"" + *canonical + "\"");
        return nullptr;
    }
    auto file = Locate(*canonical);
    if (!file) {
        return nullptr;
    }
    std::shared_ptr<Asset> asset = loader->second(*canonical, *file);
    // A failed load is not cached, so the next request tries the file again.
    if (asset) {
        asset->SetPath(*canonical);
        state.cache[key] = asset;
    }
    return asset;
}

void Resources::UnloadUnused() {
    // A count of 1 means the cache is the sole owner; weak pointers do not count.
    std::erase_if(State().cache, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void Resources::Unload(std::string_view path) {
    const auto canonical = ResourcePath::Normalize(path);
    if (!canonical) {
        return;
    }
    // Callers that hold the asset keep it; the next Load runs the loader again and no longer
    // shares their object through the cache.
    std::erase_if(State().cache, [&](const auto& entry) { return entry.first.second == *canonical; });
}

void Resources::Reset() {
    ResourceState& state = State();
    state.roots.clear();
    state.cache.clear();
    // State() runs its initializer once, so the built-in loaders must be put back here after the
    // clear.
    state.loaders.clear();
    AddBuiltInLoaders(state);
}

}  // namespace engine
