/*
 * Keeps a builder per normalised resource path, along with the prototype node it produces.
 * Register stores the builder alone; the first Get runs it on a fresh root and caches the result,
 * so later reads return the same node until the path is registered again or the table is cleared.
 */
#include "engine/TemplateRegistry.h"

#include <map>
#include <string>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ResourcePath.h"

namespace engine {
namespace {

struct Entry {
    TemplateRegistry::Builder builder;
    std::unique_ptr<Node> prototype;
};

std::map<std::string, Entry, std::less<>>& Entries() {
    static std::map<std::string, Entry, std::less<>> entries;
    return entries;
}

Entry* FindEntry(std::string_view path) {
    // Paths are normalised as in Register, so spellings with one canonical form reach the same
    // entry.
    auto canonical = ResourcePath::Normalize(path);
    if (!canonical) {
        return nullptr;
    }
    auto it = Entries().find(*canonical);
    return it == Entries().end() ? nullptr : &it->second;
}

}  // namespace

bool TemplateRegistry::Register(std::string_view path, Builder builder) {
    auto canonical = ResourcePath::Normalize(path);
    if (!canonical) {
        Log::Error("template path refused: \"" + std::string(path) + "\"");
        return false;
    }
    Entries()[*canonical] = Entry{std::move(builder), nullptr};
    return true;
}

bool TemplateRegistry::Contains(std::string_view path) {
    return FindEntry(path) != nullptr;
}

std::vector<std::string> TemplateRegistry::Paths() {
    std::vector<std::string> paths;
    for (const auto& [path, entry] : Entries()) {
        paths.push_back(path);
    }
    return paths;
}

const Node* TemplateRegistry::Get(std::string_view path) {
    Entry* entry = FindEntry(path);
    if (!entry) {
        return nullptr;
    }
    if (!entry->prototype) {
        // Dereferenced without a check because FindEntry has already normalised this path
        // successfully.
        auto canonical = *ResourcePath::Normalize(path);
        auto prototype = Node::CreatePrototype(std::string(ResourcePath::FileName(canonical)));
        entry->builder(*prototype);
        // The builder may have registered templates and moved the map; look the entry up again.
        FindEntry(path)->prototype = std::move(prototype);
        entry = FindEntry(path);
    }
    return entry->prototype.get();
}

void TemplateRegistry::Clear() {
    // Destroys the prototypes too, so pointers handed out by Get dangle afterwards.
    Entries().clear();
}

}  // namespace engine
