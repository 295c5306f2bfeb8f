// StatisticsPanel: the statistics screen. Open fills it from the play history and the world: the
// coins collected per hour over the last 24 hours and per day over the last 30 days, the totals,
// the best-paying routes and each plane's own figures; Close hides it. Its way in stays hidden
// while the guided tutorial runs, whose hints would otherwise stand over the window and take the
// taps meant for its close button.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/BarChart.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace skyroutes {

class StatisticsRow;

class StatisticsPanel : public engine::Component {
public:
    static constexpr const char* kRowTemplate = "StatisticsRow";
    static constexpr int kHours = 24;
    static constexpr int kDays = 30;
    static constexpr std::size_t kBestRoutes = 5;

    engine::Ref<engine::Node> button;  // on the HUD; hidden while the guided tutorial leads the player
    engine::Ref<engine::Node> window;
    engine::Ref<engine::ScrollRect> scroll;
    engine::Ref<engine::BarChart> hourly;
    engine::Ref<engine::BarChart> daily;
    engine::Ref<engine::Text> flights;
    engine::Ref<engine::Text> coins;
    engine::Ref<engine::Text> distance;
    engine::Ref<engine::Text> cities;
    engine::Ref<engine::Node> routes;  // rows are made in these lists
    engine::Ref<engine::Node> planes;
    engine::Ref<engine::Node> noRoutes;  // shown instead of the rows while there are none
    engine::Ref<engine::Node> noPlanes;
    std::vector<std::string> tierNames;     // by tier - 1
    std::vector<std::string> tierPictures;  // by tier - 1

    void Open();
    void Close();

    void Update() override;

private:
    void Refresh();
    void FillCharts();
    void FillTotals();
    void FillRoutes();
    void FillPlanes();
    // The list's row `index`, made from the template when the list is shorter.
    StatisticsRow* Row(engine::Node& list, std::size_t index);
    static void HideRowsFrom(engine::Node& list, std::size_t count);
    void Relayout();
};

}  // namespace skyroutes
