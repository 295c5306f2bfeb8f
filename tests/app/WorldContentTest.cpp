// The shipped world: every airport the progression can reach, with its number, name label, camera
// marker and pictures of its own; legs among the first cities on both sides of the price thresholds; the globe
// turned toward them; four globe looks a player can tell apart.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/content/GlobeLooks.h"
#include "app/content/WorldCities.h"
#include "app/scenes/GlobeBuilder.h"
#include "app/templates/Templates.h"
#include "engine/core/Resources.h"
#include "engine/render/TextureLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "game/flights/AirPort.h"
#include "game/GameTestScene.h"

using namespace skyroutes;
using content::WorldCities;
using engine::Node;
using engine::Vec3;

namespace {

class WorldContent : public test::GameTest {
protected:
    WorldContent() {
        RegisterTemplates();
        app.Scenes().Register("Globe", [this](engine::Scene& s) { globe = GlobeBuilder::Build(s, WorldCities::All()); });
        app.Scenes().LoadScene("Globe");
        app.Step(0.0f);
    }
    ~WorldContent() override { engine::Resources::UnregisterAll(); }
    AirPort& Airport(std::size_t i) { return *globe.airports.at(i)->GetComponent<AirPort>(); }
    // The leg measure: from the departure airport's node to the destination's city icon, as the
    // cities stand once shown.
    float Leg(std::size_t from, std::size_t to) {
        for (std::size_t i : {from, to}) globe.airports[i]->SetLocalScale(Vec3(AirPort::kShownScale));
        return engine::Distance(globe.airports[from]->Position(), globe.airports[to]->Child(0)->Position());
    }

    GlobeNodes globe;
};

TEST_F(WorldContent, EveryReachableIndexHoldsANumberedAirportWithItsNameLabel) {
    const int maxLevel = WorldCities::MaxLevel();
    EXPECT_GE(maxLevel, 34);
    ASSERT_GE(globe.airports.size(), static_cast<std::size_t>(maxLevel) + 2);
    std::set<std::string> pictures;
    for (int i = 0; i <= maxLevel + 1; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(globe.airports[i]);
        AirPort& airport = Airport(i);
        EXPECT_EQ(airport.airportsNumber, i + 1);
        const engine::Text* label = AirPort::NameLabelOf(*globe.airports[i]);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetText(), WorldCities::All()[i].name);
        EXPECT_EQ(airport.cityName.Get(), label);
        EXPECT_TRUE(airport.point);
        // Pictures of this city alone, which the game registers at start-up.
        for (const std::string& sprite : {airport.cityPanelIcon, airport.cityPanelVec, airport.cityVectorIcon})
            EXPECT_TRUE(engine::TextureLibrary::Current().Has(sprite)) << sprite;
        for (const std::string& sprite : {airport.cityPanelIcon, airport.cityPanelVec})
            EXPECT_TRUE(pictures.insert(sprite).second) << sprite << " is another city's";
        EXPECT_FALSE(globe.airports[i]->ActiveSelf());  // locked until the world unlocks it
    }
}

TEST_F(WorldContent, CityNamesAreUnique) {
    std::set<std::string> names;
    for (const content::City& city : WorldCities::All()) EXPECT_TRUE(names.insert(city.name).second) << city.name;
}

// By the fourth city the player has near legs, legs that are near only outside a VIP trip, and
// far legs; none so close to a threshold that rounding could move it across.
TEST_F(WorldContent, TheFirstCitiesLegsFallOnBothSidesOfThePriceThresholds) {
    constexpr std::size_t kFirstCities = 4;
    bool nearForBoth = false, nearForNormalOnly = false, farForBoth = false;
    for (std::size_t a = 0; a < kFirstCities; ++a)
        for (std::size_t b = 0; b < kFirstCities; ++b) {
            if (a == b) continue;
            const float d = Leg(a, b);
            nearForBoth |= d < 1.5f;
            nearForNormalOnly |= d >= 1.5f && d < 1.75f;
            farForBoth |= d >= 1.75f;
            EXPECT_GT(std::abs(d - 1.5f), 0.02f) << a << " to " << b;
            EXPECT_GT(std::abs(d - 1.75f), 0.02f) << a << " to " << b;
        }
    EXPECT_TRUE(nearForBoth);
    EXPECT_TRUE(nearForNormalOnly);
    EXPECT_TRUE(farForBoth);
}

TEST_F(WorldContent, EveryCitySitsOnTheGlobeWithAMarkerLookingDownOnIt) {
    for (std::size_t i = 0; i < globe.airports.size(); ++i) {
        SCOPED_TRACE(WorldCities::All()[i].name);
        const Vec3 at = globe.airports[i]->Position();
        EXPECT_NEAR(glm::length(at), WorldCities::kGlobeRadius, 1e-3f);
        EXPECT_GT(glm::dot(Airport(i).point->Forward(), -engine::Normalize(at)), 0.9999f);
        // The icon stands on the outside of the globe.
        globe.airports[i]->SetLocalScale(Vec3(AirPort::kShownScale));
        EXPECT_GT(glm::length(globe.airports[i]->Child(0)->Position()), WorldCities::kGlobeRadius);
    }
}

// The camera starts on the globe's -Z side looking along +Z.
TEST_F(WorldContent, TheFirstCitiesFaceTheCameraAtStart) {
    for (std::size_t i = 0; i < 6; ++i) {
        const Vec3 direction = engine::Normalize(globe.airports[i]->Position());
        EXPECT_LT(engine::Angle(direction, engine::kBack), 35.0f) << WorldCities::All()[i].name;
    }
}

TEST_F(WorldContent, TheAreaLooksAreTransparentStartUnseenAndDifferFromEachOther) {
    ASSERT_EQ(globe.earths.size(), 3u);
    const engine::Material& first = *globe.earth->GetComponent<engine::MeshRenderer>()->GetSharedMaterial();
    EXPECT_EQ(first.color.a, 1.0f);
    std::set<std::tuple<float, float, float>> tints{{first.color.r, first.color.g, first.color.b}};
    const auto worldSize = [](const engine::Node& node) {
        return node.GetComponent<engine::MeshRenderer>()->mesh->GetBounds().Size().x * node.LossyScale().x;
    };
    float below = worldSize(*globe.earth);
    for (const engine::Ref<Node>& look : globe.earths) {
        const engine::MeshRenderer& renderer = *look->GetComponent<engine::MeshRenderer>();
        const engine::Material& material = *renderer.GetSharedMaterial();
        EXPECT_EQ(material.kind, engine::MaterialKind::Transparent);
        EXPECT_EQ(material.color.a, 0.0f);
        EXPECT_TRUE(tints.insert({material.color.r, material.color.g, material.color.b}).second) << material.name;
        // Each layer wraps the one before, so it never fights it for depth.
        const float size = worldSize(*look);
        EXPECT_GT(size, below);
        below = size;
    }
}

}  // namespace
