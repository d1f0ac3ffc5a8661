/*
 * Maintains the ordered chain of loaders that Load walks from front to back. The chain is empty
 * until Init or AddLoader fills it, and a later Init discards the loaders added since.
 */
#include "foundation/resources/ResourceLoader.h"

#include "foundation/resources/ResourcesFolderLoader.h"

namespace kx {

void ResourceLoader::Init() {
    loaders_.clear();
    AddLoader(std::make_unique<ResourcesFolderLoader>());
}

void ResourceLoader::AddLoader(std::unique_ptr<ResourceLoaderBase> loader) {
    if (!loader) {
        return;
    }
    // typeid compares the dynamic classes, so a subclass of a registered loader still gets in. A
    // refused duplicate is destroyed with the parameter that owns it.
    const ResourceLoaderBase& added = *loader;
    for (const auto& existing : loaders_) {
        if (typeid(*existing) == typeid(added)) {
            return;
        }
    }
    loaders_.push_back(std::move(loader));
}

ResourceLoaderBase* ResourceLoader::GetLoader(size_t index) {
    return index < loaders_.size() ? loaders_[index].get() : nullptr;
}

void ResourceLoader::UnloadUnused() {
    for (const auto& loader : loaders_) {
        loader->UnloadUnused();
    }
}

void ResourceLoader::Release() {
    for (const auto& loader : loaders_) {
        loader->Release();
    }
}

}  // namespace kx
