/*
 * Picks Russian or English from an ordered list of preferences by comparing only the lower-cased
 * part of each entry before its region or encoding, with English when no entry matches.
 */
#include "core/system_language.h"

#include <algorithm>
#include <cctype>

namespace {

// "ru_RU.UTF-8", "ru-RU" and "RU" are Russian; "C", "POSIX" and "" no language at all.
std::string primaryTag(std::string_view entry)
{
    std::string tag;
    for (const char c : entry) {
        if (c == '_' || c == '-' || c == '.' || c == '@') {
            break;
        }
        tag += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return tag;
}

}  // namespace

Language languageFromPreferences(const std::vector<std::string>& preferred)
{
    for (const std::string& entry : preferred) {
        const std::string tag = primaryTag(entry);
        if (tag == "ru") {
            return Language::russian;
        }
        if (tag == "en") {
            return Language::english;
        }
    }
    return Language::english;
}

std::vector<std::string> splitPreferences(std::string_view list, char separator)
{
    std::vector<std::string> entries;
    while (!list.empty()) {
        // Without a further separator find gives npos, which min turns into the length of what is
        // left. "ru::en" gives ends 2, 0 and 2, so the empty middle entry is skipped.
        const std::size_t end = std::min(list.find(separator), list.size());
        if (end > 0) {
            entries.emplace_back(list.substr(0, end));
        }
        // Drops the separator with the entry; the clamp matters after the last one, where end + 1
        // would pass the end.
        list.remove_prefix(std::min(end + 1, list.size()));
    }
    return entries;
}

Language systemLanguage()
{
    return languageFromPreferences(systemLanguagePreferences());
}
