/*
 * Reads numbers and words from text held in memory, and loads whole files into such text. Each
 * read starts at `position`, skips whitespace and leaves `position` at the first character it did
 * not use, so the order of calls decides what each one gets. The text is only viewed, so its owner
 * must outlive the reader.
 */
#include "core/text_reader.h"

#include <cctype>
#include <climits>

#include "core/regular_file.h"
#include "core/warning.h"

void TextReader::skipWhitespace()
{
    while (position < text.size() && std::isspace(static_cast<unsigned char>(text[position])) != 0) {
        ++position;
    }
}

bool TextReader::readInt(int& value)
{
    skipWhitespace();
    size_t cursor = position;
    bool negative = false;
    if (cursor < text.size() && (text[cursor] == '+' || text[cursor] == '-')) {
        negative = text[cursor] == '-';
        ++cursor;
    }
    if (cursor >= text.size() || std::isdigit(static_cast<unsigned char>(text[cursor])) == 0) {
        // A sign is already part of the number a stream reads: it stays used up even though
        // no digit follows, and the next read starts after it.
        position = cursor;
        return false;
    }
    long long magnitude = 0;
    // The magnitude of INT_MIN is one more than INT_MAX, so the limit depends on the sign.
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    while (cursor < text.size() && std::isdigit(static_cast<unsigned char>(text[cursor])) != 0) {
        magnitude = magnitude * 10 + (text[cursor] - '0');
        // Clamping at each digit keeps the long long from overflowing however many digits follow,
        // and all of them are still used up: "99999999999" gives 2147483647.
        if (magnitude > limit) {
            magnitude = limit;
        }
        ++cursor;
    }
    position = cursor;
    value = static_cast<int>(negative ? -magnitude : magnitude);
    return true;
}

bool TextReader::readWord(std::string& word, size_t maxLength)
{
    skipWhitespace();
    const size_t start = position;
    // With maxLength 3, "abcde" gives "abc" and then "de".
    while (position < text.size() && position - start < maxLength &&
           std::isspace(static_cast<unsigned char>(text[position])) == 0) {
        ++position;
    }
    // Reached at the end of the text or when maxLength is 0; `word` stays as it was.
    if (position == start) {
        return false;
    }
    word.assign(text.substr(start, position - start));
    return true;
}

bool readTextFile(const std::string& path, std::string& contents)
{
    std::string why;
    const FileRefusal refusal = readRegularFile(path, maxTextFileBytes, contents, why);
    if (refusal == FileRefusal::none) {
        return true;
    }
    warn("cannot read " + path + ": " + why + (refusal == FileRefusal::tooLarge ? ", not a game file" : ""));
    return false;
}
