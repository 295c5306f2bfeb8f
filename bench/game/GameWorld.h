// GameWorld: the scene "Game" running headless in-process on a full-world save: the real cities or
// a generated world of any size, built by the game's own scene builder, with every saved flight
// under way again before the caller's first frame. The store lives in a temporary folder.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "GeneratedCities.h"
#include "engine/core/Application.h"

namespace skyroutes::bench {

class GameWorld {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;
    static constexpr float kResumeFrameSeconds = 1.0f / 20.0f;
    static constexpr double kResumeCheckSeconds = 1.0;

    // `generatedCities` empty: the game's own cities.
    explicit GameWorld(std::optional<int> generatedCities);
    ~GameWorld();
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    engine::Application& App() { return app; }
    int Airports() const { return airports; }
    int Planes() const { return planes; }
    // Saved flights that are in the air again.
    int FlightsUnderWay() const;

private:
    std::span<const content::City> Cities() const;
    void RegisterGameScene();
    void ResumeFlights();

    std::filesystem::path folder;
    std::unique_ptr<GeneratedCities> generated;
    engine::Application app;
    int airports = 0;
    int planes = 0;
};

}  // namespace skyroutes::bench
