#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/Asset.h"
#include "engine/AsyncOperation.h"

namespace engine {

class Node;

// Loading by resources-relative path (see `ResourcePath` for the path rules). Files are looked up in the
// asset roots in order, the first root holding the path wins. A path names a file with or without its
// extension: "Tag/Binary/TagRoot" finds "Tag/Binary/TagRoot.bytes" (when several files share the name,
// the first in name order). Asynchronous loads end in the input phase of the next frame.
//
// Typed assets: `Load<T>` asks the loader registered for T (`RegisterLoader`) and keeps the result until
// `UnloadUnused` finds nobody else holds it. `TextAsset` is built in; texture, atlas, font and audio
// loaders are registered by the layers that draw and play them.
class Resources {
public:
    using Bytes = std::vector<std::uint8_t>;
    template <class T>
    using Loader =
        std::function<std::shared_ptr<T>(const std::string& path, const std::filesystem::path& file)>;

    static void SetRoots(std::vector<std::filesystem::path> roots);
    // Searched after the others; a root already searched is not added twice.
    static void AddRoot(std::filesystem::path root);
    static const std::vector<std::filesystem::path>& GetRoots();
    // The source tree's "assets" folder, then the build's generated "assets" folder.
    static void UseDefaultRoots(const std::filesystem::path& sourceDir,
                                const std::filesystem::path& buildDir);

    // The file behind a path; none when refused or missing.
    static std::optional<std::filesystem::path> Locate(std::string_view path);
    static bool Exists(std::string_view path) { return Locate(path).has_value(); }
    static std::optional<Bytes> LoadBytes(std::string_view path);
    static std::optional<std::string> LoadText(std::string_view path);
    // Fails with the path in the error when the file is refused, missing or unreadable.
    static std::shared_ptr<AsyncResult<Bytes>> LoadBytesAsync(std::string_view path);
    static std::shared_ptr<AsyncResult<std::string>> LoadTextAsync(std::string_view path);

    // The prototype of a template; none when no template is registered at the path.
    static const Node* LoadTemplate(std::string_view path);
    // A clone of the template in the active scene (under `parent` when given); none when unknown.
    static Node* Instantiate(std::string_view path, Node* parent = nullptr);
    // Ends in the next frame's input phase with the prototype, or fails.
    static std::shared_ptr<AsyncResult<const Node*>> LoadTemplateAsync(std::string_view path);

    template <class T>
    static void RegisterLoader(Loader<T> loader) {
        RegisterLoaderErased(typeid(T), [loader = std::move(loader)](const std::string& path,
                                                                     const std::filesystem::path& file) {
            return std::static_pointer_cast<Asset>(loader(path, file));
        });
    }
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadErased(typeid(T), path));
    }
    template <class T>
    static std::shared_ptr<AsyncResult<std::shared_ptr<T>>> LoadAsync(std::string_view path) {
        auto result = std::make_shared<AsyncResult<std::shared_ptr<T>>>();
        std::string requested(path);
        AsyncQueue::Post([result, requested] {
            if (auto asset = Load<T>(requested)) {
                result->Complete(std::move(asset));
            } else {
                result->Fail("cannot load \"" + requested + "\"");
            }
        });
        return result;
    }
    // Forgets cached typed assets that nobody else holds.
    static void UnloadUnused();
    // Forgets the cached assets of one path, whatever their type (a file read once, such as a table).
    static void Unload(std::string_view path);

    // Back to no roots, no cached assets and only the built-in loaders (tests).
    static void Reset();

private:
    using ErasedLoader =
        std::function<std::shared_ptr<Asset>(const std::string&, const std::filesystem::path&)>;
    static void RegisterLoaderErased(std::type_index type, ErasedLoader loader);
    static std::shared_ptr<Asset> LoadErased(std::type_index type, std::string_view path);
};

}  // namespace engine
