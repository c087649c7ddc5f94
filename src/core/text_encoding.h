#pragma once
#include <string>
#include <string_view>

// The game's own texts are Windows-1251 bytes (the font draws them through its Latin-1 code
// points); paths and other outside text are UTF-8. This turns the first into the second, so
// both can stand in one line drawn in UTF-8. Byte 0x98, which Windows-1251 leaves undefined,
// becomes '?'.
std::string utf8FromCp1251(std::string_view text);

// The code point of the UTF-8 sequence at `at`, moving past it; -1 (and one byte on) for a byte
// that starts no well-formed sequence: a stray continuation, an overlong form, a surrogate,
// past U+10FFFF, or cut short.
long decodeUtf8(std::string_view text, size_t& at);
void appendUtf8(std::string& out, unsigned long code);

// Text from outside (a command-line argument) as it may be echoed on a terminal: the UTF-8
// letters as they are, every control character, byte that is no UTF-8 and backslash as \xHH,
// so no escape sequence reaches the terminal and what was typed can still be read.
std::string escapedForTerminal(std::string_view text);
