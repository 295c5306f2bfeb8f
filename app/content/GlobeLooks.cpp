#include "app/content/GlobeLooks.h"

#include <array>

namespace skyroutes::content {

namespace {

constexpr GlobeLook kFirst{"earth", engine::Color::White(), engine::MaterialKind::Lit};

constexpr std::array kAreas{
    GlobeLook{"savanna", engine::Color::Hex(0xF4B860, 0.0f), engine::MaterialKind::Transparent},
    GlobeLook{"jade", engine::Color::Hex(0x5FD3A0, 0.0f), engine::MaterialKind::Transparent},
    GlobeLook{"twilight", engine::Color::Hex(0x8A7CFF, 0.0f), engine::MaterialKind::Transparent},
};

}  // namespace

const GlobeLook& GlobeLooks::First() { return kFirst; }

std::span<const GlobeLook> GlobeLooks::Areas() { return kAreas; }

}  // namespace skyroutes::content
