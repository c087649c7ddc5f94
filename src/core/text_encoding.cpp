/*
 * Decodes and encodes UTF-8 one code point at a time and builds two whole-text conversions on
 * that. decodeUtf8 moves the caller's index on by at least one byte, whether the sequence is good
 * or bad, so a loop over it ends. escapedForTerminal relies on this to find the bytes each step
 * covered, while utf8FromCp1251 maps single bytes to code points and writes them with appendUtf8.
 * The functions share no changing state.
 */
#include "core/text_encoding.h"

#include <array>
#include <cstdint>

namespace {

// The code points of bytes 0x80..0xBF; 0xC0..0xFF are the Cyrillic letters U+0410..U+044F in
// order.
constexpr std::array<std::uint16_t, 64> upperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x003F, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

}  // namespace

// The caller must keep `at` below text.size(): the first byte is read without a check.
long decodeUtf8(std::string_view text, size_t& at)
{
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned lead = byte(at);
    int length = 0;
    unsigned long code = 0;
    if (lead < 0x80) {
        at += 1;
        return static_cast<long>(lead);
    }
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII. The last
    // range stops at 0xF4 because higher leads would pass U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        at += 1;
        return -1;
    }
    if (at + static_cast<size_t>(length) > text.size()) {
        at += 1;
        return -1;
    }
    for (int i = 1; i < length; ++i) {
        const unsigned next = byte(at + static_cast<size_t>(i));
        if ((next & 0xC0) != 0x80) {
            // Only the lead byte is given up, so the byte that broke the sequence is decoded
            // afresh: after a lone 0xD0, a following 'A' still comes out as 'A'.
            at += 1;
            return -1;
        }
        code = (code << 6) | (next & 0x3F);
    }
    // The smallest code point that needs each length, indexed by that length. E0 80 80 decodes to
    // 0, below 0x800, and is refused as overlong.
    const unsigned long least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < least[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
        at += 1;
        return -1;
    }
    at += static_cast<size_t>(length);
    return static_cast<long>(code);
}

// The range of `code` is the caller's duty, as nothing is refused here. U+0410 takes the second
// branch: 0xC0 | 0x10 and 0x80 | 0x10 give D0 90.
void appendUtf8(std::string& out, unsigned long code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}


std::string escapedForTerminal(std::string_view text)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (size_t at = 0; at < text.size();) {
        const size_t start = at;
        const long code = decodeUtf8(text, at);
        // The -1 of a malformed byte fails the first test and so is escaped like a control
        // character. 0x7F to 0x9F are controls too, and the backslash is escaped so that a typed
        // "\x1b" cannot be mistaken for an escaped byte.
        if (code >= 0x20 && code != '\\' && (code < 0x7F || code >= 0xA0)) {
            out.append(text.substr(start, at - start));
            continue;
        }
        // Escapes the bytes of the sequence, not its code point: U+0085 becomes \xc2\x85.
        for (size_t i = start; i < at; ++i) {
            const auto byte = static_cast<unsigned char>(text[i]);
            out += '\\';
            out += 'x';
            out += digits[byte >> 4];
            out += digits[byte & 15];
        }
    }
    return out;
}

std::string utf8FromCp1251(std::string_view text)
{
    std::string out;
    // Two bytes per character fits Cyrillic letters; some signs in the table take three, so this
    // is an estimate and the string may still grow.
    out.reserve(text.size() * 2);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            out += c;
        } else if (byte < 0xC0) {
            appendUtf8(out, upperHalf[byte - 0x80]);
        } else {
            // 0xE0 gives 0x0410 + 0x20, which is U+0430.
            appendUtf8(out, 0x0410 + (byte - 0xC0));
        }
    }
    return out;
}
