#pragma once

#include <string>
#include <vector>

#include "tables/tool/ContentCheck.h"
#include "tables/tool/SourceLineIndex.h"

namespace kx {

class TagStringTable;

// Checks every text of an all-language string table against its English text: a translation keeps the
// English text's placeholders ("{0}"), bracketed markup and line breaks, and is empty only where the
// English text is. Each problem names the text id and the language, at the text's line in the string file.
class TranslationCheck {
public:
    static constexpr const char* kStringFile = "TagRoot_S.txt";

    static std::vector<ContentProblem> Run(const TagStringTable& texts, SourceLineIndex& lines);
    // The parts a translation must carry over unchanged, sorted.
    static std::vector<std::string> KeptParts(const std::string& text);
};

}  // namespace kx
