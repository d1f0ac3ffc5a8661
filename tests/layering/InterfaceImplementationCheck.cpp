/*
 * Looks for interfaces without an implementation by a light token scan rather than by parsing C++.
 * AddFile blanks comments and literals, splits the rest into tokens and records two things that
 * build up across files: where each interface is defined, and the names seen in base lists.
 * Unimplemented takes the difference, so it is meaningful once all files have been added, as
 * CheckTree does. Names are compared without their namespace.
 */
#include "tests/layering/InterfaceImplementationCheck.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace kx::test {
namespace {

bool IsIdentifierChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

bool IsInterfaceName(std::string_view name) {
    return name.size() > 1 && name[0] == 'I' && std::isupper(static_cast<unsigned char>(name[1])) != 0;
}

// The text with comments and string and character literals blanked, so only code is scanned.
std::string CodeOnly(std::string_view text) {
    std::string code(text);
    for (size_t i = 0; i < code.size(); ++i) {
        if (code.compare(i, 2, "//") == 0) {
            while (i < code.size() && code[i] != '\n') {
                code[i++] = ' ';
            }
        } else if (code.compare(i, 2, "/*") == 0) {
            const size_t end = code.find("*/", i + 2);
            const size_t stop = end == std::string::npos ? code.size() : end + 2;
            std::fill(code.begin() + static_cast<long>(i), code.begin() + static_cast<long>(stop), ' ');
            // Stops on the last blanked character because the loop's own ++i then moves past it;
            // an unclosed comment blanks the rest of the text.
            i = stop - 1;
        } else if (code[i] == '"' || code[i] == '\'') {
            const char quote = code[i];
            // The quotes themselves remain as tokens. Ending at a line break as well keeps an
            // unpaired quote from blanking the lines after it.
            for (++i; i < code.size() && code[i] != quote && code[i] != '\n'; ++i) {
                // Blanks the backslash and the character it escapes together, so an escaped quote
                // does not end the literal.
                if (code[i] == '\\' && i + 1 < code.size()) {
                    code[i++] = ' ';
                }
                code[i] = ' ';
            }
        }
    }
    return code;
}

struct Token {
    std::string Text;
    size_t End = 0;
};

// A run of letters, digits and underscores becomes one token and any other visible character a
// token of its own, so kx::IClock gives kx, :, : and IClock.
std::vector<Token> Tokens(const std::string& code) {
    std::vector<Token> tokens;
    for (size_t i = 0; i < code.size();) {
        if (std::isspace(static_cast<unsigned char>(code[i])) != 0) {
            ++i;
        } else if (IsIdentifierChar(code[i])) {
            const size_t start = i;
            while (i < code.size() && IsIdentifierChar(code[i])) {
                ++i;
            }
            tokens.push_back({code.substr(start, i - start), i});
        } else {
            tokens.push_back({std::string(1, code[i]), i + 1});
            ++i;
        }
    }
    return tokens;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

void InterfaceImplementationCheck::AddFile(const std::string& file, std::string_view contents) {
    const std::vector<Token> tokens = Tokens(CodeOnly(contents));
    for (size_t i = 0; i + 2 < tokens.size(); ++i) {
        if (tokens[i].Text != "class" && tokens[i].Text != "struct") {
            continue;
        }
        // enum class IColor also has a class token before a name, but defines no class to derive
        // from.
        if (i > 0 && (tokens[i - 1].Text == "enum" || tokens[i - 1].Text == "friend")) {
            continue;
        }
        const std::string& name = tokens[i + 1].Text;
        size_t next = i + 2;
        if (tokens[next].Text == "final") {
            ++next;
        }
        // A forward declaration stops here at its semicolon, a template parameter at the > or
        // comma, and a use such as class IClock* at the star.
        if (next >= tokens.size() || (tokens[next].Text != "{" && tokens[next].Text != ":")) {
            continue;
        }
        bool defined = tokens[next].Text == "{";
        std::vector<std::string> bases;
        if (!defined) {
            // Takes each word of the base list, access words and namespaces included: public Base,
            // private kx::IClock gives public, Base, private, kx and IClock. The extra words match
            // nothing later, since lookups use names of the interface form.
            for (++next; next < tokens.size() && tokens[next].Text != "{" && tokens[next].Text != ";";
                 ++next) {
                if (IsIdentifierChar(tokens[next].Text[0])) {
                    bases.push_back(tokens[next].Text);
                }
            }
            defined = next < tokens.size() && tokens[next].Text == "{";
        }
        if (!defined) {
            continue;
        }
        // emplace keeps the first file when the same name is defined again.
        if (IsInterfaceName(name)) {
            interfaces_.emplace(name, file);
        }
        derivedFrom_.insert(bases.begin(), bases.end());
    }
}

std::vector<UnimplementedInterface> InterfaceImplementationCheck::Unimplemented() const {
    std::vector<UnimplementedInterface> missing;
    for (const auto& [name, file] : interfaces_) {
        if (derivedFrom_.count(name) == 0) {
            missing.push_back({name, file});
        }
    }
    return missing;
}

std::vector<UnimplementedInterface> InterfaceImplementationCheck::CheckTree(const std::filesystem::path& root,
                                                                            const LayerOrder& order) {
    std::set<std::string> tops;
    for (const std::string& layer : order.Layers()) {
        tops.insert(layer.substr(0, layer.find('/')));
    }
    std::vector<std::filesystem::path> files;
    for (const std::string& top : tops) {
        if (!std::filesystem::is_directory(root / top)) {
            continue;
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / top)) {
            const std::string extension = entry.path().extension().string();
            if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp")) {
                files.push_back(entry.path());
            }
        }
    }
    // With a fixed order, the file kept for a name defined twice does not depend on directory
    // iteration.
    std::sort(files.begin(), files.end());
    InterfaceImplementationCheck check;
    for (const std::filesystem::path& path : files) {
        check.AddFile(std::filesystem::relative(path, root).generic_string(), ReadFile(path));
    }
    return check.Unimplemented();
}

}  // namespace kx::test
