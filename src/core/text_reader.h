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

// The largest data text file read: a real map is a few kilobytes and a save some forty bytes,
// so a larger file is not one of ours (a map linked to /dev/zero, a log copied over a save).
inline constexpr size_t maxTextFileBytes = size_t{1} << 20;  // 1 MiB

// The one place a data text file (a map, the save slot) is opened and read whole into
// `contents`. Only a regular file of at most maxTextFileBytes is read: a missing file, a FIFO,
// a device, a directory or a socket counts as missing, a larger file as a bad one; either way
// one warning line names the file, `contents` is left as it was and the result is false. The
// open does not wait on a FIFO that has no writer.
bool readTextFile(const std::string& path, std::string& contents);
