#pragma once

#include <string>
#include <string_view>

namespace kx {

// A root path split into folder, base name and extension, and the names of the files beside it.
// Every table path is joined with "/"; "\\" in a given path is read as "/".
struct TablePath {
    std::string Directory;
    std::string Name;
    std::string Extension;

    static TablePath Split(const std::string& rootPath);
    static std::string Normalise(const std::string& path);
    // True for a category name that can be part of a file name: not empty, no separator, no "..".
    static bool IsSafeCategoryName(const std::string& name);

    std::string Join(const std::string& fileName) const;
    std::string StringFile() const { return Beside("_S"); }
    // Throws TagFormatError for a category name that would make a path outside the table folder.
    void CheckCategoryName(const std::string& categoryName) const;
    std::string CategoryFile(const std::string& categoryName) const;

private:
    // The file named Name + suffix + name + Extension in Directory.
    std::string Beside(std::string_view suffix, std::string_view name = {}) const;
};

}  // namespace kx
