/*
 * Compares each translation with the English text of its entry by reducing both to sorted lists of
 * the parts a translator must keep. Run passes over entries that are not multi-language, and turns
 * each mismatch into one problem whose line comes from the SourceLineIndex.
 */
#include "tables/tool/TranslationCheck.h"

#include <algorithm>
#include <regex>

#include "tables/TagLanguageNames.h"
#include "tables/TagStringTable.h"

namespace kx {

namespace {

std::string Joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& part : parts) {
        // A line break is spelled out as \n so that it can be seen in the message.
        out += (out.empty() ? "" : " ") + (part == "\n" ? std::string("\\n") : part);
    }
    return out.empty() ? "none" : out;
}

}  // namespace

std::vector<std::string> TranslationCheck::KeptParts(const std::string& text) {
    // Brackets count only when no blank stands between them: [b] is kept, [see note] is ordinary
    // text.
    static const std::regex kept(R"(\{\d+\}|\[[^\]\s]*\]|\n|\\n)");
    std::vector<std::string> parts;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kept); it != std::sregex_iterator(); ++it) {
        // A real line break and a written \n become the same part, so a translation may use
        // either.
        parts.push_back(it->str() == "\\n" ? "\n" : it->str());
    }
    // Sorting lets a translation put {1} before {0}, but repeats still count: {0} twice differs
    // from {0} once.
    std::sort(parts.begin(), parts.end());
    return parts;
}

std::vector<ContentProblem> TranslationCheck::Run(const TagStringTable& texts, SourceLineIndex& lines) {
    std::vector<ContentProblem> problems;
    for (const auto& [uid, entry] : texts.Entries()) {
        const auto* multi = dynamic_cast<const TagStringEntryMulti*>(entry.get());
        if (multi == nullptr) {
            continue;
        }
        const std::string english = multi->GetKeyText();
        const std::vector<std::string> englishParts = KeptParts(english);
        for (const auto& [language, text] : multi->GetTexts()) {
            if (language == TagStringTable::KeyLanguage) {
                continue;
            }
            const std::string where =
                "text " + std::to_string(uid) + " in " + std::string(TagLanguageNames::Name(language));
            std::string fault;
            // Two empty texts pass both tests; a translation of an empty English text is reported
            // only if it has parts of its own.
            if (text.empty() && !english.empty()) {
                fault = where + " is empty where the English \"" + english + "\" is not";
            } else if (!text.empty() && KeptParts(text) != englishParts) {
                fault = where + " has the placeholders " + Joined(KeptParts(text)) + " where the English \"" +
                        english + "\" has " + Joined(englishParts);
            }
            if (!fault.empty()) {
                const int line =
                    lines.FindText(kStringFile, uid, std::string(TagLanguageNames::Name(language)));
                problems.push_back({kStringFile, line, fault});
            }
        }
    }
    return problems;
}

}  // namespace kx
