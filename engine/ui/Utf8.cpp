/*
 * Converts between UTF-8 bytes and code points, and counts or trims text by character. Decode,
 * Length and PopBack all step with Next, so they agree on what one character is, malformed bytes
 * included. Next moves its index by at least one byte, which is what ends the loops in Decode and
 * Length.
 */
#include "engine/ui/Utf8.h"

namespace engine::utf8 {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Decodes the character at `i`, moving `i` past it.
char32_t Next(std::string_view text, std::size_t& i) {
    // `i` must be below the text's size; there is no check here.
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t code = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        code = lead & 0x07;
    } else {
        return kReplacement;
    }
    // A sequence cut short uses up its lead byte only: E2 82 41 gives U+FFFD for E2, U+FFFD again
    // for the lone 82, then 'A'.
    const std::size_t start = i;
    for (int k = 0; k < extra; ++k) {
        if (i >= text.size() || !IsContinuation(static_cast<unsigned char>(text[i]))) {
            i = start;  // resume at the byte that broke the sequence
            return kReplacement;
        }
        code = (code << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    // Smallest code each length may carry, indexed by `extra`, to refuse overlong forms: C0 80
    // decodes to 0, below 0x80. Surrogates and codes above 0x10FFFF are refused too.
    static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    const bool valid = code >= kSmallest[extra] && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
    return valid ? code : kReplacement;
}

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string out;
    // A character takes at least one byte, so the byte count is an upper bound.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) out.push_back(Next(text, i));
    return out;
}

void Append(std::string& text, char32_t code) {
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = kReplacement;
    if (code < 0x80) {
        text.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        text.push_back(static_cast<char>(0xC0 | (code >> 6)));
        text.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        // U+20AC, for example, becomes E2 82 AC: the top 4 bits, then 6 and 6.
        text.push_back(static_cast<char>(0xE0 | (code >> 12)));
        text.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        text.push_back(static_cast<char>(0xF0 | (code >> 18)));
        text.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

std::size_t Length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size();) {
        Next(text, i);
        ++count;
    }
    return count;
}

void PopBack(std::string& text) {
    if (text.empty()) return;
    std::size_t lead = text.size() - 1;
    // Steps back over at most three continuation bytes, the most a sequence can have.
    for (int k = 0; k < 3 && lead > 0 && IsContinuation(static_cast<unsigned char>(text[lead])); ++k) --lead;
    // Only a well-formed sequence running to the end goes as one; a stray byte goes alone.
    std::size_t next = lead;
    Next(text, next);
    // In 41 82 the step back reaches 41, but Next stops at 1, short of the end, so only 82 is
    // erased.
    text.erase(next == text.size() ? lead : text.size() - 1);
}

}  // namespace engine::utf8
