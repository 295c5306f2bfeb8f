#include "app/content/GlobeLooks.h"

#include <array>

namespace skyroutes::content {

namespace {

constexpr GlobeLook kFirst{"earth", engine::Color::White(), engine::MaterialKind::Lit};

// Each later look is the same Earth under a gentle light of its own, dawn's warmth, a clear
// morning, a cool daybreak, so a swap reads as the day moving on rather than a filter.
constexpr std::array kAreas{
    GlobeLook{"savanna", engine::Color::Hex(0xFFEEDD, 0.0f), engine::MaterialKind::Transparent},
    GlobeLook{"jade", engine::Color::Hex(0xEEF7F0, 0.0f), engine::MaterialKind::Transparent},
    GlobeLook{"twilight", engine::Color::Hex(0xE8EAFF, 0.0f), engine::MaterialKind::Transparent},
};

}  // namespace

const GlobeLook& GlobeLooks::First() { return kFirst; }

std::span<const GlobeLook> GlobeLooks::Areas() { return kAreas; }

}  // namespace skyroutes::content
