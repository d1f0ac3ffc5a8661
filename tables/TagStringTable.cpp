#include "tables/TagStringTable.h"

#include <algorithm>
#include <stdexcept>

#include "tables/TagFormatError.h"
#include "tables/TagLanguageNames.h"
#include "tables/TagTextEscape.h"
#include "tables/TagUID.h"

namespace kx {
namespace {
std::string ReplaceBackslashN(std::string text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out.push_back('\n');
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}
}  // namespace

bool TagStringTable::Init(LanguageType language, bool editing, uint8_t categoryByte) {
    Release();
    m_Language = language;
    m_Editing = editing;
    m_CategoryByte = categoryByte;
    m_HighestIndex.clear();
    return true;
}

void TagStringTable::Release() {
    for (auto& [uid, entry] : m_Entries) {
        entry->Clear();
    }
    m_Entries.clear();
    m_Singles.clear();
    m_Arena.Clear();
    m_Index.Clear();
    m_TextIds.clear();
}

TagStringEntry* TagStringTable::Find(uint32_t uid) const {
    const uint32_t position = m_Index.Find(uid);
    if (position == m_Index.kNone) {
        return nullptr;
    }
    return m_Editing ? m_Entries[position].second.get()
                     : const_cast<TagStringEntrySingle*>(&m_Singles[position]);
}

std::optional<std::string> TagStringTable::GetText(uint32_t uid) const {
    const std::optional<std::string_view> text = FindText(uid);
    return text ? std::optional<std::string>(*text) : std::nullopt;
}

std::optional<std::string_view> TagStringTable::FindText(uint32_t uid) const {
    const TagStringEntry* entry = Find(uid);
    return entry != nullptr ? entry->TextView() : std::optional<std::string_view>(EmptyText);
}

std::unique_ptr<TagStringEntry> TagStringTable::NewEntry() const {
    return std::make_unique<TagStringEntryMulti>(m_Language);
}

void TagStringTable::Enter(uint32_t uid, std::unique_ptr<TagStringEntry> entry) {
    m_Index.Insert(uid, static_cast<uint32_t>(m_Entries.size()));
    m_Entries.emplace_back(uid, std::move(entry));
}

TagStringEntry& TagStringTable::GetOrAddEntry(uint32_t uid) {
    if (!m_Editing) {
        // One probe finds the id or enters it: a string file enters ids by the hundred.
        const auto next = static_cast<uint32_t>(m_Singles.size());
        const uint32_t position = m_Index.FindOrInsert(uid, next);
        if (position == next) {
            m_Singles.emplace_back(m_Arena);
        }
        return m_Singles[position];
    }
    if (TagStringEntry* entry = Find(uid)) {
        return *entry;
    }
    Enter(uid, NewEntry());
    return *m_Entries.back().second;
}

void TagStringTable::SetLanguage(LanguageType language) {
    if (language == m_Language) {
        return;
    }
    for (auto& [uid, entry] : m_Entries) {
        if (auto* multi = dynamic_cast<TagStringEntryMulti*>(entry.get())) {
            multi->SetLanguage(language);
        }
    }
    m_Language = language;
}

void TagStringTable::SetText(uint32_t uid, const std::string& text) {
    if (m_Editing) {
        SetText(m_Language, uid, text);
    }
}

void TagStringTable::SetText(LanguageType language, uint32_t uid, const std::string& text) {
    if (!m_Editing) {
        return;
    }
    auto* multi = dynamic_cast<TagStringEntryMulti*>(&GetOrAddEntry(uid));
    if (multi == nullptr) {
        throw std::logic_error("text " + std::to_string(uid) + " is not an all-language entry");
    }
    multi->SetTextFor(language, text);
}

void TagStringTable::RemoveEntry(uint32_t uid) {
    const uint32_t position = m_Index.Find(uid);
    if (!m_Editing || position == m_Index.kNone) {
        return;
    }
    m_Entries.erase(m_Entries.begin() + static_cast<std::ptrdiff_t>(position));
    m_Index.Clear();
    for (size_t i = 0; i < m_Entries.size(); ++i) {
        m_Index.Insert(m_Entries[i].first, static_cast<uint32_t>(i));
    }
    for (auto it = m_TextIds.begin(); it != m_TextIds.end(); ++it) {
        if (it->second == uid) {
            m_TextIds.erase(it);
            break;
        }
    }
}

uint32_t TagStringTable::CreateUID() {
    if (!m_Editing) {
        throw std::logic_error("Is Not EditorMode");
    }
    auto [it, added] = m_HighestIndex.emplace(m_CategoryByte, 1);
    if (added) {
        uint32_t id = TagUID::Pack(m_CategoryByte, 1);
        if (!Contains(id)) {
            return id;
        }
    }
    for (;;) {
        ++it->second;
        uint32_t id = TagUID::Pack(m_CategoryByte, it->second);
        if (!Contains(id)) {
            return id;
        }
    }
}

uint32_t TagStringTable::AddText(const std::string& text) {
    if (!m_Editing) {
        return NoId;
    }
    auto found = m_TextIds.find(text);
    if (found != m_TextIds.end()) {
        return found->second;
    }
    auto entry = NewEntry();
    entry->SetText(text);
    uint32_t id = CreateUID();
    Enter(id, std::move(entry));
    m_TextIds.emplace(text, id);
    return id;
}

uint32_t TagStringTable::AddText(LanguageType language, const std::string& keyText, const std::string& text) {
    if (!m_Editing) {
        return NoId;
    }
    for (auto& [uid, entry] : m_Entries) {
        auto* multi = dynamic_cast<TagStringEntryMulti*>(entry.get());
        if (multi != nullptr && multi->GetKeyText() == keyText) {
            multi->SetTextFor(language, text);
            return uid;
        }
    }
    auto entry = std::make_unique<TagStringEntryMulti>(m_Language);
    entry->SetText(text);
    entry->SetTextFor(KeyLanguage, keyText);
    uint32_t id = CreateUID();
    Enter(id, std::move(entry));
    return id;
}

TagStringEntry* TagStringTable::GetEntryByText(const std::string& text) {
    if (!m_Editing) {
        return nullptr;
    }
    for (auto& [uid, entry] : m_Entries) {
        if (entry->GetText() == text) {
            return entry.get();
        }
    }
    if (m_TextIds.count(text) != 0) {
        throw std::logic_error("text is entered for another entry already");
    }
    uint32_t id = CreateUID();
    auto entry = NewEntry();
    entry->SetText(text);
    Enter(id, std::move(entry));
    m_TextIds.emplace(text, id);
    return m_Entries.back().second.get();
}

bool TagStringTable::ReadBinary(ByteReader& reader) {
    m_HeaderWord = reader.ReadUInt32("the string file header word");
    const size_t count = reader.ReadCount("the string entry count");
    // An entry takes at least its language count and id: a damaged count cannot reserve past the file.
    const size_t room = std::min(count, reader.Remaining() / 8);
    m_Index.Reserve(m_Index.Size() + room);
    if (m_Editing) {
        m_Entries.reserve(m_Entries.size() + room);
    } else {
        m_Singles.reserve(m_Singles.size() + room);
    }
    for (size_t i = 0; i < count; ++i) {
        const size_t languages = reader.ReadCount("the language count of a string entry");
        const uint32_t uid = reader.ReadUInt32("a string id");
        TagStringEntry& entry = GetOrAddEntry(uid);
        if (m_Editing) {
            auto& multi = static_cast<TagStringEntryMulti&>(entry);
            for (size_t l = 0; l < languages; ++l) {
                const int32_t language = reader.ReadInt32("a language");
                const std::string_view text = reader.ReadTextView("a translated text");
                if (!IsKnownLanguage(language)) {
                    reader.Fail("a language from 0 to 16, found " + std::to_string(language));
                }
                multi.SetTextFor(static_cast<LanguageType>(language), std::string(text));
            }
            continue;
        }
        // Only the current language's text is kept, copied once out of the file into the arena.
        const auto current = static_cast<int32_t>(m_Language);
        std::optional<std::string_view> kept;
        std::optional<std::string_view> key;
        reader.ReadInt32TextPairs(languages, "a language and its text",
                                  [&](int32_t language, std::string_view text) {
                                      if (language == current) {
                                          kept = text;
                                      }
                                      if (language == static_cast<int32_t>(KeyLanguage)) {
                                          key = text;
                                      }
                                  });
        auto& single = static_cast<TagStringEntrySingle&>(entry);
        if (key) {
            single.NoteKeyText(*key);
        }
        if (kept) {
            single.AssignKept(m_Arena.Keep(*kept));
        }
    }
    return true;
}

bool TagStringTable::WriteBinary(ByteWriter& writer) const {
    if (!m_Editing) {
        return false;
    }
    writer.WriteUInt32(m_HeaderWord);
    writer.WriteInt32(static_cast<int32_t>(m_Entries.size()));
    for (const auto& [uid, entry] : m_Entries) {
        const auto& multi = static_cast<const TagStringEntryMulti&>(*entry);
        writer.WriteInt32(multi.LanguageCount());
        writer.WriteUInt32(uid);
        for (const auto& [language, text] : multi.GetTexts()) {
            writer.WriteInt32(static_cast<int32_t>(language));
            writer.WriteText(text.empty() ? text : ReplaceBackslashN(text));
        }
    }
    return true;
}

void TagStringTable::NoteIndex(uint32_t uid) {
    uint8_t byte = TagUID::CategoryByte(uid);
    uint32_t index = TagUID::Index(uid);
    auto [it, added] = m_HighestIndex.emplace(byte, index);
    if (!added && index > it->second) {
        it->second = index;
    }
}

bool TagStringTable::ParseText(const std::string& text, const std::string& fileName) {
    size_t p = text.find('{');
    if (p == std::string::npos) {
        return true;
    }
    auto fail = [&](size_t at, const std::string& expected) {
        throw TagFormatError(fileName, TextPosition(text, at), expected);
    };
    // Finds c from i unless a "}" or the end comes first.
    auto findBefore = [&](size_t i, char c) -> size_t {
        for (; i < text.size(); ++i) {
            if (text[i] == c) {
                return i;
            }
            if (text[i] == '}') {
                return std::string::npos;
            }
        }
        return std::string::npos;
    };
    uint32_t current = 0;
    while (p < text.size()) {
        char c = text[p];
        if (c >= '0' && c <= '9') {
            uint64_t value = 0;
            size_t start = p;
            while (p < text.size() && text[p] >= '0' && text[p] <= '9') {
                value = value * 10 + static_cast<uint64_t>(text[p] - '0');
                if (value > 0xFFFFFFFFull) {
                    fail(start, "a text id of at most 4294967295");
                }
                ++p;
            }
            if (p >= text.size()) {
                return false;
            }
            current = static_cast<uint32_t>(value);
            if (m_Editing) {
                NoteIndex(current);
            }
            continue;
        }
        if (c != ':') {
            ++p;
            continue;
        }
        size_t open = findBefore(p + 1, '{');
        if (open == std::string::npos) {
            return false;
        }
        TagStringEntry& entry = GetOrAddEntry(current);
        p = open + 1;
        for (;;) {
            size_t q1 = findBefore(p, '"');
            if (q1 == std::string::npos) {
                return false;
            }
            size_t q2 = text.find('"', q1 + 1);
            if (q2 == std::string::npos) {
                fail(q1, "a closing double quote after the language name");
            }
            auto language = TagLanguageNames::FromName(std::string_view(text).substr(q1 + 1, q2 - q1 - 1));
            if (!language) {
                return false;
            }
            size_t colon = findBefore(q2 + 1, ':');
            if (colon == std::string::npos) {
                return false;
            }
            size_t b1 = findBefore(colon + 1, '`');
            if (b1 == std::string::npos) {
                return false;
            }
            size_t end = 0;
            std::string value;
            if (!ReadBackquoted(text, b1, &value, &end)) {
                fail(b1, "a closing backquote");
            }
            if (end + 1 >= text.size()) {
                return false;
            }
            if (m_Editing) {
                static_cast<TagStringEntryMulti&>(entry).SetTextFor(*language, value);
                m_TextIds.emplace(value, current);
            } else {
                auto& single = static_cast<TagStringEntrySingle&>(entry);
                if (*language == m_Language) {
                    single.SetText(value);
                }
                if (*language == KeyLanguage) {
                    single.NoteKeyText(value);
                }
            }
            p = end + 1;
            while (p < text.size() &&
                   (text[p] == '\t' || text[p] == '\n' || text[p] == '\r' || text[p] == ' ')) {
                ++p;
            }
            if (p >= text.size()) {
                return false;
            }
            if (text[p] == '}') {
                ++p;
                break;
            }
        }
    }
    return true;
}

std::string TagStringTable::ToText() {
    if (!m_Editing) {
        throw std::logic_error("the text form needs all-language entries");
    }
    std::vector<uint8_t> groupOrder;
    std::map<uint8_t, std::vector<std::pair<uint32_t, TagStringEntryMulti*>>> groups;
    for (auto& [uid, entry] : m_Entries) {
        auto* multi = static_cast<TagStringEntryMulti*>(entry.get());
        multi->UID = uid;
        uint8_t byte = TagUID::CategoryByte(uid);
        if (groups.count(byte) == 0) {
            groupOrder.push_back(byte);
        }
        groups[byte].emplace_back(uid, multi);
    }
    std::string out = "{\n";
    for (uint8_t byte : groupOrder) {
        out += "\t{\n";
        for (auto& [uid, entry] : groups[byte]) {
            out += "\t\t" + std::to_string(uid) + ":{\n";
            for (int32_t l = 0; l < static_cast<int32_t>(LanguageType::Max_Count); ++l) {
                auto language = static_cast<LanguageType>(l);
                out += "\t\t\t\"";
                out += TagLanguageNames::Name(language);
                out += "\":`" + EscapeBackquoted(ReplaceBackslashN(entry->GetTextFor(language))) + "`\n";
            }
            out += "\t\t}\n";
        }
        out += "\t}\n";
    }
    out += "}\n";
    return out;
}

}  // namespace kx
