/*
 * Scans markup once from left to right and cuts it into runs of one style. Each '<' is tried as a
 * tag: ApplyTag updates the open tags, and Style turns them into the style of the text that
 * follows, while a refused tag stays as ordinary characters. Colours, sizes and links have a stack
 * each, and bold and italic a counter each, so tags of different kinds may close in any order.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>

namespace engine {

namespace {

struct NamedColor {
    std::string_view name;
    std::uint32_t rgb;
};
constexpr NamedColor kNamedColors[] = {
    {"black", 0x000000}, {"white", 0xFFFFFF}, {"red", 0xFF0000},    {"green", 0x008000},
    {"lime", 0x00FF00},  {"blue", 0x0000FF},  {"yellow", 0xFFFF00}, {"orange", 0xFFA500},
    {"cyan", 0x00FFFF},  {"magenta", 0xFF00FF}, {"grey", 0x808080}, {"gray", 0x808080},
    {"purple", 0x800080}, {"brown", 0xA52A2A},
};

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF, which UTF-8 bytes above 127 can become as plain char.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::string_view Unquote(std::string_view value) {
    // The length test keeps a lone quote from counting as both its own opening and closing one.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

std::optional<float> ParseSize(std::string_view value) {
    float size = 0.0f;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    // The end test refuses trailing characters, as in "12px", and the negated comparison refuses
    // NaN along with zero and negative sizes.
    if (error != std::errc() || end != value.data() + value.size() || !(size > 0.0f)) return std::nullopt;
    return size;
}

// The styles open at a point of the markup; the innermost colour, size and link win.
struct OpenTags {
    // Counted rather than flagged, so after two opening b tags a single closing one still leaves
    // the text bold.
    int bold = 0;
    int italic = 0;
    std::vector<Color> colors;
    std::vector<float> sizes;
    std::vector<std::string> links;

    TextRun Style() const {
        TextRun run;
        run.bold = bold > 0;
        run.italic = italic > 0;
        if (!colors.empty()) run.color = colors.back();
        if (!sizes.empty()) run.size = sizes.back();
        if (!links.empty()) run.link = links.back();
        return run;
    }
};

template <class T>
bool PopIfOpen(std::vector<T>& stack) {
    if (stack.empty()) return false;
    stack.pop_back();
    return true;
}

bool DecrementIfOpen(int& count) {
    if (count == 0) return false;
    --count;
    return true;
}

bool Close(std::string_view name, OpenTags& open) {
    if (name == "b") return DecrementIfOpen(open.bold);
    if (name == "i") return DecrementIfOpen(open.italic);
    if (name == "color") return PopIfOpen(open.colors);
    if (name == "size") return PopIfOpen(open.sizes);
    if (name == "link") return PopIfOpen(open.links);
    return false;
}

// Pushes only once the value has parsed, so a refused tag leaves the open styles unchanged.
bool OpenWithValue(std::string_view name, std::string_view value, OpenTags& open) {
    if (value.empty()) return false;
    if (name == "color") {
        const auto color = RichText::ParseColor(value);
        if (color) open.colors.push_back(*color);
        return color.has_value();
    }
    if (name == "size") {
        const auto size = ParseSize(value);
        if (size) open.sizes.push_back(*size);
        return size.has_value();
    }
    if (name == "link") {
        open.links.emplace_back(value);
        return true;
    }
    return false;
}

// Applies the tag between '<' and '>'; false when it is not one we know, written as we take it.
bool ApplyTag(std::string_view tag, OpenTags& open) {
    if (!tag.empty() && tag.front() == '/') return Close(Lower(tag.substr(1)), open);
    const std::size_t equals = tag.find('=');
    if (equals == std::string_view::npos) {
        const std::string name = Lower(tag);
        int* count = name == "b" ? &open.bold : name == "i" ? &open.italic : nullptr;
        if (count) ++*count;
        return count != nullptr;
    }
    // Only the name is lowered; the value keeps its case, which a link id may depend on.
    return OpenWithValue(Lower(tag.substr(0, equals)), Unquote(tag.substr(equals + 1)), open);
}

void AppendRun(std::vector<TextRun>& runs, TextRun&& run) {
    if (run.text.empty()) return;
    // Joining equal neighbours means that two adjacent runs differ in style.
    if (!runs.empty() && runs.back().SameStyle(run))
        runs.back().text += run.text;
    else
        runs.push_back(std::move(run));
}

}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view value) {
    if (value.empty()) return std::nullopt;
    if (value.front() != '#') {
        const std::string name = Lower(value);
        for (const auto& named : kNamedColors)
            if (named.name == name) return Color::Hex(named.rgb);
        return std::nullopt;
    }
    const std::string_view digits = value.substr(1);
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    std::uint32_t packed = 0;
    // Eight hex digits just fill the 32 bits, so the length test above already rules out overflow.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), packed, 16);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    if (digits.size() == 6) return Color::Hex(packed);
    // For "#FF000080" the shift leaves FF0000 as the colour, and the low byte, 128, gives an alpha
    // of about 0.5.
    return Color::Hex(packed >> 8, static_cast<float>(packed & 0xFF) / 255.0f);
}

std::vector<TextRun> RichText::Parse(std::string_view markup) {
    std::vector<TextRun> runs;
    OpenTags open;
    TextRun current;
    for (std::size_t i = 0; i < markup.size();) {
        if (markup[i] == '<') {
            const std::size_t close = markup.find('>', i + 1);
            // When another '<' comes before the '>', this one is plain text, so the stray sign in
            // "a < b" cannot swallow a real tag after it. If no '<' follows, find gives npos,
            // which is larger than any position.
            const bool closed = close != std::string_view::npos && close < markup.find('<', i + 1);
            if (closed && ApplyTag(markup.substr(i + 1, close - i - 1), open)) {
                TextRun styled = open.Style();
                // A tag that changes nothing, such as bold inside bold, lets the current run go
                // on.
                if (!styled.SameStyle(current)) {
                    AppendRun(runs, std::move(current));
                    current = std::move(styled);
                }
                i = close + 1;
                continue;
            }
        }
        current.text += markup[i++];
    }
    // The last run has no tag after it to push it out.
    AppendRun(runs, std::move(current));
    return runs;
}

std::string RichText::Strip(std::string_view markup) {
    std::string plain;
    for (const TextRun& run : Parse(markup)) plain += run.text;
    return plain;
}

}  // namespace engine
