#include "core/system_language.h"

#include <emscripten.h>

// navigator.languages as one comma-separated string, most preferred first, cut to `size` bytes.
EM_JS(void, browserLanguages, (char* out, int size), {
    const languages = (navigator.languages && navigator.languages.length) ? navigator.languages
                                                                           : [navigator.language || ""];
    stringToUTF8(languages.join(","), out, size);
});

std::vector<std::string> systemLanguagePreferences()
{
    char text[256] = "";
    browserLanguages(text, sizeof text);
    return splitPreferences(text, ',');
}
