/*
 * Makes the pictures that show a city: a rendered globe with a pin on it, a painted name plate and
 * a gold ring. Register comes first and files a maker for each picture under its name; the globe
 * makers run StageGlobe later, on a stage node the picture studio hands them. StageGlobe places
 * sphere, camera and sun by the city's direction and then has AddPin stand the pin there. Plate
 * and ring need no stage and are painted straight into pixel images. The globes share one set of
 * meshes, while each gets materials of its own.
 */
#include "app/templates/CityPictures.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/scenes/Palette.h"
#include "app/templates/PictureKit.h"
#include "engine/render/EarthTexture.h"
#include "engine/render/FontFamily.h"
#include "engine/render/GlyphPainter.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureLibrary.h"

namespace skyroutes {

using engine::Node;
using engine::Vec3;

namespace {

// On a unit globe: the pin's head, the stem it stands on and the dark rim round the head that
// keeps gold apart from sunlit desert.
constexpr float kHeadRadius = 0.075f;
constexpr float kStemLength = 0.12f;
constexpr float kRimScale = 1.3f;
constexpr float kFieldOfView = 30.0f;
constexpr float kMargin = 0.03f;  // of the picture, clear round the globe
// The light comes from over the viewer's left shoulder, as the game's sun does.
constexpr Vec3 kLightAlongView{0.45f, -0.5f, 1.0f};
constexpr float kPlateLettering = 60.0f;
constexpr float kPlatePadding = 36.0f;
constexpr float kPlateBorder = 4.0f;

struct GlobeMeshes {
    std::shared_ptr<engine::Mesh> sphere = engine::MeshBuilder::Sphere(48, 96, 1.0f);
    std::shared_ptr<engine::Mesh> head = engine::MeshBuilder::Sphere(12, 24, kHeadRadius);
    std::shared_ptr<engine::Mesh> stem = engine::MeshBuilder::Cone(kHeadRadius * 0.45f, kStemLength, 12);
};

// Made at the first picture and kept: every city's globe draws the same meshes.
const GlobeMeshes& Meshes() {
    static const GlobeMeshes meshes;
    return meshes;
}

std::shared_ptr<engine::Material> Paint(const char* name, engine::Color color, engine::MaterialKind kind,
                                        const char* texture = "") {
    return std::make_shared<engine::Material>(name, color, kind, texture);
}

Node& AddMesh(Node& parent, const char* name, std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> paint) {
    Node& node = parent.CreateChild(name);
    // The mesh came in by value, so moving it on gives the renderer its own share and leaves the
    // set in Meshes() intact.
    node.AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(paint));
    return node;
}

// The pin stands on the city along the globe's normal, its stem's point in the ground.
void AddPin(Node& stage, Vec3 up, Vec3 towardsViewer) {
    const GlobeMeshes& meshes = Meshes();
    Node& pin = stage.CreateChild("Pin");
    pin.SetPosition(up);
    pin.SetRotation(engine::FromToRotation(engine::kUp, up));
    Node& stem = AddMesh(pin, "Stem", meshes.stem, Paint("pin-stem", palette::kGoldDeep, engine::MaterialKind::Lit));
    stem.SetLocalEulerAngles({180.0f, 0.0f, 0.0f});  // point down
    // Half the length, 0.06, puts the cone's point on the ground and its base at 0.12.
    stem.SetLocalPosition({0.0f, kStemLength * 0.5f, 0.0f});
    Node& head = AddMesh(pin, "Head", meshes.head, Paint("pin-head", palette::kGold, engine::MaterialKind::Lit));
    // The head's centre lies at 0.12 + 0.045 = 0.165 and its underside at 0.09, so it overlaps the
    // stem's top and no gap shows.
    head.SetLocalPosition({0.0f, kStemLength + kHeadRadius * 0.6f, 0.0f});
    Node& rim = AddMesh(stage, "Rim", meshes.head, Paint("pin-rim", palette::kNight, engine::MaterialKind::Unlit));
    // Pushed 0.045 away from the viewer, the larger sphere stays behind the head's front and shows
    // only as a ring round it.
    rim.SetPosition(head.Position() - towardsViewer * (kHeadRadius * 0.6f));
    rim.SetLocalScale(Vec3(kRimScale));
}

void StageGlobe(Node& stage, const content::City& city) {
    AddMesh(stage, "Globe", Meshes().sphere,
            Paint("city-globe", engine::Color::White(), engine::MaterialKind::Lit, engine::EarthTexture::kName));
    // On a unit globe this point is also the ground's normal there, so it serves as position and
    // as direction.
    const Vec3 up = engine::MeshBuilder::SpherePoint(city.latitude, city.longitude, 1.0f);
    Node& eye = stage.CreateChild("Camera");
    const engine::Quat view = engine::LookRotation(-up, engine::kUp);
    eye.SetRotation(view);
    // The globe's outline must fill the view less the margins: 15 degrees * 0.94 = 14.1. The line
    // of sight that grazes a unit sphere gives sin(half) = 1 / distance, so the eye stands about
    // 4.1 from the centre.
    const float half = kFieldOfView * 0.5f * engine::kDeg2Rad * (1.0f - 2.0f * kMargin);
    const float distance = 1.0f / std::sin(half);
    eye.SetPosition(up * distance);
    engine::Camera& camera = eye.AddComponent<engine::Camera>();
    camera.fieldOfView = kFieldOfView;
    // The 1.5 either side of the centre must hold the pin too, whose head reaches 1 + 0.165 +
    // 0.075 = 1.24.
    camera.nearClipPlane = distance - 1.5f;
    camera.farClipPlane = distance + 1.5f;
    Node& sun = stage.CreateChild("Sun");
    // Turned by the camera's view, the light falls from the same side of the picture whichever
    // city is shown.
    sun.SetRotation(engine::LookRotation(view * engine::Normalize(kLightAlongView)));
    sun.AddComponent<engine::Light>().intensity = 1.1f;
    // The eye is straight above the city, so the normal is also the direction to the viewer.
    AddPin(stage, up, up);
}

engine::PixelImage Ring(int side) {
    engine::PixelImage image(side, side);
    const float mid = side * 0.5f;
    picture::Fill(image, palette::kGold, picture::Ring(mid, mid, mid - 6.0f, 8.0f));
    return image;
}

}  // namespace

engine::PictureStudio::Shot CityPictures::GlobeShot(const content::City& city, int size) {
    // The city is captured by copy, because the shot runs after this call has returned.
    return {size, size, [city](Node& stage) { StageGlobe(stage, city); }};
}

engine::PixelImage CityPictures::Plate(const std::string& name) {
    engine::PixelImage image(kPlateWidth, kPlateHeight);
    // The corner equals half the box's height, (112 - 4) / 2 = 54, which makes the ends full half
    // circles; the inner box, 100 high with corner 50, keeps that shape.
    const float w = kPlateWidth, h = kPlateHeight, corner = h * 0.5f - 2.0f;
    picture::Fill(image, palette::kGold, picture::RoundedBox(2.0f, 2.0f, w - 2.0f, h - 2.0f, corner));
    picture::Fill(image, palette::kNight,
                  picture::RoundedBox(2.0f + kPlateBorder, 2.0f + kPlateBorder, w - 2.0f - kPlateBorder,
                                      h - 2.0f - kPlateBorder, corner - kPlateBorder));
    const auto fonts = engine::FontFamily::DejaVuSans();
    // Without the fonts the plate is still returned, only blank.
    if (!fonts) return image;
    const engine::Font& bold = fonts->Face(true);
    const float room = w - 2.0f * kPlatePadding;
    const float width = engine::GlyphPainter::Width(bold, name, kPlateLettering);
    // Width grows in step with size, so a name 550 wide at 60 in the 440 of room is set at 60 *
    // 440 / 550 = 48.
    const float size = width > room ? kPlateLettering * room / width : kPlateLettering;
    engine::GlyphPainter::PaintCentred(image, bold, name, size, {w * 0.5f, h * 0.5f}, palette::kText);
    return image;
}

void CityPictures::Register(std::span<const content::City> cities) {
    engine::TextureLibrary& library = engine::TextureLibrary::Current();
    int number = 1;
    for (const content::City& city : cities) {
        engine::PictureStudio::Register(GlobeName(number), GlobeShot(city));
        engine::PictureStudio::Register(IconName(number), GlobeShot(city, kIconSize));
        library.Register(PlateName(number), [name = std::string(city.name)] { return Plate(name); });
        ++number;
    }
    library.Register(kRing, [] { return Ring(256); });
}

}  // namespace skyroutes
