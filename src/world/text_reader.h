#pragma once
#include <string>
#include <string_view>

// Reads a data file the way "%d" and "%s" read a text stream: whitespace is skipped before
// every item; a number is an optional sign and decimal digits. An item that does not match
// leaves its target alone and consumes nothing but the whitespace and a sign it began with,
// so later reads meet the first character that did not fit again - as with a C stream. Out-of-range numbers saturate instead of being
// undefined as they would be with the C library.
struct TextReader {
    std::string_view text;
    size_t position = 0;

    bool readInt(int& value);
    // At most maxLength characters of one whitespace-delimited word; the rest of a longer
    // word stays for the next read, as with "%15s".
    bool readWord(std::string& word, size_t maxLength);

private:
    void skipWhitespace();
};

// The whole file as text; false when the file does not open (then nothing is read).
bool readWholeFile(const std::string& path, std::string& contents);
