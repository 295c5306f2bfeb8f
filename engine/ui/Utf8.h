// UTF-8 helpers for text that players type and labels show: decoding into code points, counting
// and trimming by characters rather than bytes. Malformed bytes decode as U+FFFD, one per byte.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

std::u32string Decode(std::string_view text);
void Append(std::string& text, char32_t codePoint);
std::size_t Length(std::string_view text);
// Removes the last character (all its bytes); nothing when the text is empty.
void PopBack(std::string& text);

}  // namespace engine::utf8
