// PlaneMeshes: one design per tier, in the shares of its length, diameter and span that make an
// airliner read as one (fuselage 8 to 10 diameters long, wings swept 20 to 30 degrees for the jets
// and spanning about the length, fin about a third of the span). Every part is built in the
// fuselage's space, so the world's whole plane and the hangar's parts fit together exactly.
//
// [SECTION] designs and colours
// [SECTION] parts
// [SECTION] the cached meshes
#include "app/templates/PlaneMeshes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "app/scenes/Palette.h"
#include "engine/math/Math.h"
#include "engine/render/MeshBuilder.h"

namespace skyroutes {

using engine::Color;
using engine::LoftSection;
using engine::Mat4;
using engine::MeshBuilder;
using engine::MeshPart;
using engine::Vec3;
using MeshRef = std::shared_ptr<engine::Mesh>;

namespace {

// --- [SECTION] designs and colours -----------------------------------------------------------

enum class Engine { Propeller, Fan };

struct Design {
    float length, diameter, span;  // world units
    float sweep;                   // of the wings' leading edge, degrees
    float rootChord, tipChord;     // shares of the length
    bool highWing;
    float finHeight;  // share of the span
    bool tTail;
    Engine engine;
    std::array<float, 2> engineAt;  // shares of half the span, an engine on each side; 0: none
    bool hump;
    float winglet;  // height, share of the span; 0: none
    Color crown, cheatLine, belly, tail, nacelle, intake;
};

constexpr Color kWhite = Color::Hex(0xF4F7FB);
constexpr Color kSilver = Color::Hex(0xC9D3E0);
constexpr Color kDeepBlue = Color::Hex(0x1E5AA8);
constexpr Color kGlass = Color::Hex(0x14243F);
constexpr Color kMetal = Color::Hex(0x59677D);

const std::array<Design, 4> kDesigns{{
    // Hopper: a short-haul turboprop on high, nearly straight wings; white with an airline-blue tail
    // and nacelles, which a white cowl would lose against the wing they hang from.
    {.length = 0.306f, .diameter = 0.034f, .span = 0.342f, .sweep = 4.0f, .rootChord = 0.105f, .tipChord = 0.06f,
     .highWing = true, .finHeight = 0.30f, .tTail = false, .engine = Engine::Propeller, .engineAt = {0.34f, 0.0f},
     .hump = false, .winglet = 0.0f, .crown = kWhite, .cheatLine = kWhite, .belly = kWhite, .tail = palette::kAirline,
     .nacelle = palette::kAirline, .intake = kWhite},
    // Skipper: a regional jet with a T-tail and two fans under the wings; an airline-blue crown.
    {.length = 0.360f, .diameter = 0.040f, .span = 0.324f, .sweep = 24.0f, .rootChord = 0.15f, .tipChord = 0.055f,
     .highWing = false, .finHeight = 0.30f, .tTail = true, .engine = Engine::Fan, .engineAt = {0.34f, 0.0f},
     .hump = false, .winglet = 0.0f, .crown = palette::kAirline, .cheatLine = kWhite, .belly = kWhite,
     .tail = palette::kAirline, .nacelle = kSilver, .intake = palette::kAirline},
    // Cruiser: a narrow-body with a swept fin and winglets; a gold cheat-line.
    {.length = 0.414f, .diameter = 0.047f, .span = 0.396f, .sweep = 26.0f, .rootChord = 0.17f, .tipChord = 0.05f,
     .highWing = false, .finHeight = 0.32f, .tTail = false, .engine = Engine::Fan, .engineAt = {0.35f, 0.0f},
     .hump = false, .winglet = 0.05f, .crown = kWhite, .cheatLine = palette::kGold, .belly = kSilver,
     .tail = kDeepBlue, .nacelle = kWhite, .intake = palette::kGold},
    // Jumbo: a wide-body with a hump and four fans; a gold crown and tail over an airline-blue belly.
    {.length = 0.504f, .diameter = 0.061f, .span = 0.504f, .sweep = 30.0f, .rootChord = 0.19f, .tipChord = 0.05f,
     .highWing = false, .finHeight = 0.30f, .tTail = false, .engine = Engine::Fan, .engineAt = {0.31f, 0.58f},
     .hump = true, .winglet = 0.0f, .crown = palette::kGold, .cheatLine = kWhite, .belly = palette::kAirline,
     .tail = palette::kGold, .nacelle = kSilver, .intake = palette::kGold},
}};

const Design& DesignOf(int tier) { return kDesigns[static_cast<std::size_t>(tier >= 1 && tier <= 4 ? tier - 1 : 0)]; }

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// The colour of upgrade step `step` of `steps`: silver, through the airline's blue, to gold.
Color UpgradeColor(int step, int steps) {
    const float t = steps > 1 ? static_cast<float>(step) / static_cast<float>(steps - 1) : 1.0f;
    return t < 0.5f ? Mix(kSilver, palette::kAirline, t * 2.0f) : Mix(palette::kAirline, palette::kGold, t * 2.0f - 1.0f);
}

constexpr int kFuselageSides = 8;
constexpr int kNacelleSides = 8;
constexpr float kWingThickness = 0.12f;
constexpr float kTailThickness = 0.1f;

// Where things sit on a fuselage of length L and radius R, worked out once per design.
struct Layout {
    const Design& design;
    float L, R, halfSpan;

    explicit Layout(const Design& d) : design(d), L(d.length), R(0.5f * d.diameter), halfSpan(0.5f * d.span) {}

    float WingY() const { return design.highWing ? 0.72f * R : -0.48f * R; }
    float WingZ() const { return (design.engine == Engine::Propeller ? 0.07f : 0.04f) * L; }
    float Dihedral() const { return design.highWing ? 1.0f : 5.0f; }
    // The wing's leading edge and height at `x` out from the fuselage's middle.
    float LeadingEdgeZ(float x) const {
        return WingZ() + 0.5f * design.rootChord * L - std::abs(x) * std::tan(design.sweep * engine::kDeg2Rad);
    }
    float WingYAt(float x) const { return WingY() + std::abs(x) * std::tan(Dihedral() * engine::kDeg2Rad); }
    // A long root and a short tip, so that the fin's leading edge sweeps well back while its
    // trailing edge stays nearly upright over the tail cone.
    float FinZ() const { return -0.31f * L; }  // the middle of the fin's root
    float FinRootChord() const { return 0.26f * L; }
    float FinTipChord() const { return 0.08f * L; }
    float FinSweep() const { return 38.0f; }
    float FinHeight() const { return design.finHeight * design.span; }
    float FinRootY() const { return 0.55f * R; }
};

// --- [SECTION] parts ---------------------------------------------------------------------------

Mat4 At(Vec3 position, engine::Quat rotation = engine::kIdentity, Vec3 scale = Vec3(1.0f)) {
    return engine::TRS(position, rotation, scale);
}

MeshRef Painted(MeshRef mesh, const std::function<Color(Vec3, Vec3)>& paint) {
    MeshBuilder::PaintFaces(*mesh, paint);
    return mesh;
}

MeshRef Plain(MeshRef mesh, Color color) {
    return Painted(std::move(mesh), [color](Vec3, Vec3) { return color; });
}

// Nose to a point at the front, tail cone swept up to a small end at the back.
std::vector<LoftSection> FuselageSections(const Layout& at) {
    const float L = at.L, R = at.R;
    return {{-0.50f * L, {0.10f * R, 0.14f * R}, 0.55f * R}, {-0.38f * L, {0.55f * R, 0.62f * R}, 0.30f * R},
            {-0.22f * L, {R, R}, 0.0f},                      {0.28f * L, {R, R}, 0.0f},
            {0.38f * L, {0.90f * R, 0.92f * R}, -0.05f * R}, {0.45f * L, {0.60f * R, 0.58f * R}, -0.18f * R},
            {0.50f * L, {0.0f, 0.0f}, -0.30f * R}};
}

// The upper deck of a wide-body, rising out of the fuselage's front half.
std::vector<LoftSection> HumpSections(const Layout& at) {
    const float L = at.L, R = at.R;
    return {{0.00f * L, {0.30f * R, 0.16f * R}, 0.80f * R}, {0.12f * L, {0.62f * R, 0.42f * R}, 0.66f * R},
            {0.30f * L, {0.66f * R, 0.46f * R}, 0.62f * R}, {0.40f * L, {0.50f * R, 0.34f * R}, 0.52f * R},
            {0.44f * L, {0.0f, 0.0f}, 0.42f * R}};
}

// The livery on the fuselage's faces: windscreen, crown stripe, cheat-line, belly.
Color FuselagePaint(const Design& d, Color body, Vec3 center, Vec3 normal) {
    const float z = center.z / d.length;
    if (z > 0.37f && z < 0.455f && normal.y > 0.2f && normal.z > 0.1f) return kGlass;
    if (normal.y > 0.9f && z > -0.40f) return d.crown;
    if (std::abs(normal.x) > 0.9f && z > -0.30f && z < 0.36f) return d.cheatLine;
    if (normal.y < -0.5f) return d.belly;
    return body;
}

MeshRef MakeFuselage(const Design& d) {
    const Layout at(d);
    const auto paint = [&d](Vec3 c, Vec3 n) { return FuselagePaint(d, kWhite, c, n); };
    std::vector<MeshPart> parts{{Painted(MeshBuilder::Loft(FuselageSections(at), kFuselageSides), paint)}};
    if (d.hump) parts.push_back({Painted(MeshBuilder::Loft(HumpSections(at), kFuselageSides), paint)});
    return MeshBuilder::Combine(parts, "fuselage");
}

std::vector<MeshPart> TailParts(const Layout& at) {
    const Design& d = at.design;
    const engine::WingShape fin{at.FinHeight(), at.FinRootChord(), at.FinTipChord(), at.FinSweep(), kTailThickness, 0.0f, false};
    const float finTipZ = at.FinZ() + 0.5f * at.FinRootChord() - at.FinHeight() * std::tan(at.FinSweep() * engine::kDeg2Rad) -
                          0.5f * at.FinTipChord();
    const float tailHalfSpan = 0.18f * d.span;
    const float tailRoot = d.tTail ? at.FinTipChord() * 1.1f : 0.11f * at.L;
    const engine::WingShape tailplane{tailHalfSpan, tailRoot, 0.45f * tailRoot, 30.0f, kTailThickness, d.tTail ? 0.0f : 4.0f, true};
    const Vec3 tailAt = d.tTail ? Vec3(0.0f, at.FinRootY() + 0.97f * at.FinHeight(), finTipZ)
                                : Vec3(0.0f, 0.3f * at.R, -0.39f * at.L);
    return {{Plain(MeshBuilder::Wing(fin), d.tail), At({0.0f, at.FinRootY(), at.FinZ()}, engine::AngleAxis(90.0f, engine::kForward))},
            {Plain(MeshBuilder::Wing(tailplane), d.tail), At(tailAt)}};
}

// Wings `reach` times the design's span, with winglets `winglet` of the span tall and tips of `tip`.
MeshRef MakeWings(const Layout& at, float reach, float winglet, Color tip, Color wing) {
    const Design& d = at.design;
    const float halfSpan = at.halfSpan * reach;
    const engine::WingShape shape{halfSpan, d.rootChord * at.L, d.tipChord * at.L, d.sweep, kWingThickness, at.Dihedral(), true};
    const float tipFrom = 0.85f * halfSpan;
    std::vector<MeshPart> parts{{Painted(MeshBuilder::Wing(shape), [&](Vec3 c, Vec3) { return std::abs(c.x) > tipFrom ? tip : wing; }),
                                 At({0.0f, at.WingY(), at.WingZ()})}};
    if (winglet > 0.0f) {
        const float chord = d.tipChord * at.L;
        const engine::WingShape fence{winglet * d.span, chord, 0.5f * chord, 35.0f, kTailThickness, 0.0f, false};
        const auto mesh = Plain(MeshBuilder::Wing(fence), tip);
        const float tipChordMiddle = at.LeadingEdgeZ(halfSpan) - 0.5f * chord;
        for (const float side : {1.0f, -1.0f}) {
            const Vec3 base{side * halfSpan * std::cos(at.Dihedral() * engine::kDeg2Rad), at.WingYAt(halfSpan), tipChordMiddle};
            parts.push_back({mesh, At(base, engine::AngleAxis(side * 75.0f, engine::kForward), Vec3(side, 1.0f, 1.0f))});
        }
    }
    return MeshBuilder::Combine(parts, "wings");
}

// A fan's nacelle: a lipped intake, a bulging cowl and a narrower nozzle.
MeshRef FanNacelle(float radius, float length, Color cowl, Color intake) {
    const LoftSection sections[] = {{0.5f * length, {0.82f * radius, 0.82f * radius}},
                                    {0.38f * length, {radius, radius}},
                                    {-0.25f * length, {0.92f * radius, 0.92f * radius}},
                                    {-0.5f * length, {0.55f * radius, 0.55f * radius}}};
    return Painted(MeshBuilder::Loft(sections, kNacelleSides), [=](Vec3 c, Vec3 n) {
        if (n.z > 0.9f) return kGlass;
        if (n.z < -0.9f) return kMetal;
        return c.z > 0.3f * length ? intake : cowl;
    });
}

// A propeller's nacelle with its spinner in front and `blades` blades round it.
std::vector<MeshPart> PropellerParts(float radius, float length, int blades, Color cowl, Color spinner) {
    const LoftSection body[] = {{0.5f * length, {0.55f * radius, 0.55f * radius}}, {0.35f * length, {0.95f * radius, radius}},
                                {-0.2f * length, {0.9f * radius, 0.9f * radius}}, {-0.5f * length, {0.0f, 0.0f}, 0.3f * radius}};
    const LoftSection cone[] = {{0.5f * length, {0.55f * radius, 0.55f * radius}}, {0.68f * length, {0.0f, 0.0f}}};
    std::vector<MeshPart> parts{{Plain(MeshBuilder::Loft(body, kNacelleSides), cowl)},
                                {Plain(MeshBuilder::Loft(cone, kNacelleSides), spinner)}};
    const float bladeLength = 3.2f * radius;
    const auto blade = Plain(MeshBuilder::Box({0.5f * radius, bladeLength, 0.12f * radius}), kMetal);
    for (int i = 0; i < blades; ++i) {
        const engine::Quat turn = engine::AngleAxis(360.0f * static_cast<float>(i) / static_cast<float>(blades) + 15.0f, engine::kForward);
        parts.push_back({blade, At(Vec3(0.0f, 0.0f, 0.55f * length) + turn * Vec3(0.0f, 0.5f * bladeLength, 0.0f), turn)});
    }
    return parts;
}

// The engines on both sides, `size` times their design size, with intakes (or spinners) of `intake`.
MeshRef MakeEngines(const Layout& at, float size, Color intake, int blades) {
    const Design& d = at.design;
    std::vector<MeshPart> parts;
    const bool fan = d.engine == Engine::Fan;
    const float radius = (fan ? 0.45f : 0.36f) * at.R * size;
    const float length = (fan ? 0.16f : 0.2f) * at.L * size;
    const std::vector<MeshPart> one = fan ? std::vector<MeshPart>{{FanNacelle(radius, length, d.nacelle, intake)}}
                                          : PropellerParts(radius, length, blades, d.nacelle, intake);
    const auto pylon = Plain(MeshBuilder::Box({0.25f * radius, 1.0f, 0.5f * length}), d.nacelle);
    for (const float share : d.engineAt) {
        if (share <= 0.0f) continue;
        for (const float side : {1.0f, -1.0f}) {
            const float x = side * share * at.halfSpan;
            const float wingY = at.WingYAt(x);
            const float y = fan ? wingY - 1.3f * radius : wingY - 0.2f * radius;
            const float z = at.LeadingEdgeZ(x) + (fan ? 0.05f : 0.15f) * length;
            for (const MeshPart& part : one) parts.push_back({part.mesh, At({x, y, z}) * part.transform});
            if (fan) parts.push_back({pylon, At({x, 0.5f * (y + wingY), z - 0.35f * length}, engine::kIdentity, {1.0f, wingY - y, 1.0f})});
        }
    }
    return MeshBuilder::Combine(parts, "engines");
}

// Rows of seat pairs down both sides of the aisle, their backs in white.
MeshRef MakeSeats(const Layout& at, int rows) {
    const float R = at.R;
    const auto seat = Painted(MeshBuilder::Box({0.62f * R, 0.55f * R, 0.055f * at.L}),
                              [](Vec3 c, Vec3 n) { return n.y > 0.5f || c.z < -0.01f ? kWhite : palette::kAirline; });
    const float front = 0.26f * at.L, back = -0.2f * at.L;
    const float pitch = rows > 1 ? (front - back) / static_cast<float>(rows - 1) : 0.0f;
    std::vector<MeshPart> parts;
    for (int row = 0; row < rows; ++row)
        for (const float side : {1.0f, -1.0f})
            parts.push_back({seat, At({side * 0.42f * R, -0.18f * R, front - pitch * static_cast<float>(row)})});
    return MeshBuilder::Combine(parts, "seats");
}

MeshRef MakeFuelTank(const Layout& at, float share, Color color) {
    const float length = share * at.L, radius = 0.32f * at.R;
    const LoftSection capsule[] = {{-0.5f * length, {0.0f, 0.0f}},
                                   {-0.4f * length, {radius, radius}},
                                   {0.4f * length, {radius, radius}},
                                   {0.5f * length, {0.0f, 0.0f}}};
    const auto tank = Plain(MeshBuilder::Loft(capsule, kNacelleSides), color);
    const MeshPart part{tank, At({0.0f, -0.62f * at.R, at.WingZ()})};
    return MeshBuilder::Combine(std::span<const MeshPart>(&part, 1), "fuel");
}

MeshRef MakeFrame(const Layout& at) {
    std::vector<MeshPart> parts = TailParts(at);
    parts.push_back({Plain(MeshBuilder::Box({1.5f * at.R, 0.06f * at.R, 0.56f * at.L}), kSilver), At({0.0f, -0.5f * at.R, 0.03f * at.L})});
    return MeshBuilder::Combine(parts, "frame");
}

MeshRef MakeLights(const Layout& at) {
    const auto lamp = MeshBuilder::Box(Vec3(0.012f));
    const float tipX = at.halfSpan * std::cos(at.Dihedral() * engine::kDeg2Rad);
    const float tipZ = at.LeadingEdgeZ(at.halfSpan) - 0.5f * at.design.tipChord * at.L;
    const MeshPart parts[] = {{lamp, At({-tipX, at.WingYAt(at.halfSpan), tipZ}), Color::Hex(0xFF3B3B)},
                              {lamp, At({tipX, at.WingYAt(at.halfSpan), tipZ}), Color::Hex(0x3BFF6A)},
                              {lamp, At({0.0f, 0.55f * at.R, -0.5f * at.L}), Color::White()}};
    return MeshBuilder::Combine(parts, "lights");
}

MeshRef MakeWhole(int tier) {
    const Layout at(DesignOf(tier));
    const Design& d = at.design;
    std::vector<MeshPart> parts = TailParts(at);
    parts.push_back({PlaneMeshes::Fuselage(tier)});
    parts.push_back({MakeWings(at, 1.0f, d.winglet, d.winglet > 0.0f ? d.intake : kSilver, kSilver)});
    parts.push_back({MakeEngines(at, 1.0f, d.intake, 4)});
    return MeshBuilder::Combine(parts, "plane-" + std::to_string(tier));
}

// --- [SECTION] the cached meshes ---------------------------------------------------------------

// Made at the first ask; the slot of a tier outside 1 to 4 is tier 1's.
template <std::size_t Variants>
MeshRef Cached(std::array<std::array<MeshRef, Variants>, 4>& cache, int tier, int variant,
               const std::function<MeshRef(const Layout&, int)>& make) {
    const int t = tier >= 1 && tier <= 4 ? tier : 1;
    const int v = std::clamp(variant, 0, static_cast<int>(Variants) - 1);
    MeshRef& slot = cache[static_cast<std::size_t>(t - 1)][static_cast<std::size_t>(v)];
    if (!slot) slot = make(Layout(DesignOf(t)), v);
    return slot;
}

float Step(int variant, int variants) { return static_cast<float>(variant) / static_cast<float>(variants - 1); }

}  // namespace

float PlaneMeshes::Length(int tier) { return DesignOf(tier).length; }

MeshRef PlaneMeshes::Whole(int tier) {
    static std::array<std::array<MeshRef, 1>, 4> cache;
    return Cached(cache, tier, 0, [tier](const Layout&, int) { return MakeWhole(tier >= 1 && tier <= 4 ? tier : 1); });
}

MeshRef PlaneMeshes::Lights(int tier) {
    static std::array<std::array<MeshRef, 1>, 4> cache;
    return Cached(cache, tier, 0, [](const Layout& at, int) { return MakeLights(at); });
}

MeshRef PlaneMeshes::Fuselage(int tier) {
    static std::array<std::array<MeshRef, 1>, 4> cache;
    return Cached(cache, tier, 0, [](const Layout& at, int) { return MakeFuselage(at.design); });
}

MeshRef PlaneMeshes::Frame(int tier) {
    static std::array<std::array<MeshRef, 1>, 4> cache;
    return Cached(cache, tier, 0, [](const Layout& at, int) { return MakeFrame(at); });
}

MeshRef PlaneMeshes::Wings(int tier, int variant) {
    static std::array<std::array<MeshRef, kWingVariants>, 4> cache;
    return Cached(cache, tier, variant, [](const Layout& at, int v) {
        const float t = Step(v, kWingVariants);
        return MakeWings(at, 0.9f + 0.2f * t, v == 0 ? 0.0f : 0.02f + 0.04f * t, UpgradeColor(v, kWingVariants), kSilver);
    });
}

MeshRef PlaneMeshes::Engines(int tier, int variant) {
    static std::array<std::array<MeshRef, kEngineVariants>, 4> cache;
    return Cached(cache, tier, variant, [](const Layout& at, int v) {
        return MakeEngines(at, 0.86f + 0.28f * Step(v, kEngineVariants), UpgradeColor(v, kEngineVariants), 3 + v / 4);
    });
}

MeshRef PlaneMeshes::Seats(int tier, int variant) {
    static std::array<std::array<MeshRef, kSeatVariants>, 4> cache;
    return Cached(cache, tier, variant, [](const Layout& at, int v) { return MakeSeats(at, 2 + 2 * v); });
}

MeshRef PlaneMeshes::FuelTank(int tier, int variant) {
    static std::array<std::array<MeshRef, kFuelVariants>, 4> cache;
    return Cached(cache, tier, variant, [](const Layout& at, int v) {
        return MakeFuelTank(at, 0.12f + 0.3f * Step(v, kFuelVariants), UpgradeColor(v, kFuelVariants));
    });
}

}  // namespace skyroutes
