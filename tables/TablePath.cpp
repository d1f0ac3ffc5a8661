/*
 * Splits the root table path and builds the names of the files that belong to it. Split normalises
 * separators first, and Beside then puts folder, base name, suffix and extension back together.
 * Category names are checked before they become part of a path.
 */
#include "tables/TablePath.h"

#include "tables/TagFormatError.h"

namespace kx {

std::string TablePath::Normalise(const std::string& path) {
    std::string out = path;
    for (char& c : out) {
        if (c == '\\') {
            c = '/';
        }
    }
    return out;
}

TablePath TablePath::Split(const std::string& rootPath) {
    std::string path = Normalise(rootPath);
    TablePath result;
    size_t slash = path.rfind('/');
    std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    result.Directory = slash == std::string::npos ? std::string() : path.substr(0, slash);
    size_t dot = file.rfind('.');
    // "Data\Table.bytes" splits into "Data", "Table" and ".bytes". A name whose only dot comes
    // first, such as ".table", has no extension.
    if (dot == std::string::npos || dot == 0) {
        result.Name = file;
    } else {
        result.Name = file.substr(0, dot);
        result.Extension = file.substr(dot);
    }
    return result;
}

bool TablePath::IsSafeCategoryName(const std::string& name) {
    // Two dots in a row are refused anywhere in the name, even in "a..b".
    if (name.empty() || name.find("..") != std::string::npos) {
        return false;
    }
    for (char c : name) {
        // The cast matters where char is signed: UTF-8 bytes above 0x7F would be negative there
        // and be refused as control characters.
        if (c == '/' || c == '\\' || c == ':' || c == '\0' || static_cast<unsigned char>(c) < 0x20) {
            return false;
        }
    }
    return true;
}

std::string TablePath::Join(const std::string& fileName) const {
    return Directory.empty() ? fileName : Directory + "/" + fileName;
}

std::string TablePath::Beside(std::string_view suffix, std::string_view name) const {
    // Built in one piece: a set names twenty files.
    std::string path;
    path.reserve(Directory.size() + 1 + Name.size() + suffix.size() + name.size() + Extension.size());
    if (!Directory.empty()) {
        path.append(Directory).push_back('/');
    }
    path.append(Name).append(suffix).append(name).append(Extension);
    return path;
}

void TablePath::CheckCategoryName(const std::string& categoryName) const {
    if (!IsSafeCategoryName(categoryName)) {
        throw TagFormatError(Join(Name + Extension), "category list",
                             "a category name usable in a file name, found \"" + categoryName + "\"");
    }
}

std::string TablePath::CategoryFile(const std::string& categoryName) const {
    CheckCategoryName(categoryName);
    // For the root "Data/Table.bytes", category "Item" gives "Data/Table_Item.bytes".
    return Beside("_", categoryName);
}

}  // namespace kx
