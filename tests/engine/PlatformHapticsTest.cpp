// Haptics: pulses reach the chosen backend; the default null backend records them in order.
#include "engine/platform/Haptics.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/platform/NullHapticsBackend.h"

namespace engine {
namespace {

// Sends pulses through the static Haptics calls and looks at which backend received them. The
// chosen backend and the null backend's record are shared by the whole process, so each test sets
// the backend and clears the record before its first pulse. This backend writes to a list owned by
// the test, because Haptics takes ownership of the backend itself.
class CountingBackend : public HapticsBackend {
public:
    explicit CountingBackend(std::vector<HapticStrength>& sink) : sink(sink) {}
    void Pulse(HapticStrength strength) override { sink.push_back(strength); }

private:
    std::vector<HapticStrength>& sink;
};

TEST(Haptics, NullBackendRecordsEachPulseInOrderUntilCleared) {
    Haptics::SetBackend(nullptr);
    NullHapticsBackend::ClearRecorded();

    Haptics::Light();
    Haptics::Medium();
    Haptics::Light();

    EXPECT_EQ(NullHapticsBackend::Recorded(),
              (std::vector<HapticPulse>{{HapticStrength::Light}, {HapticStrength::Medium}, {HapticStrength::Light}}));
    NullHapticsBackend::ClearRecorded();
    EXPECT_TRUE(NullHapticsBackend::Recorded().empty());
}

TEST(Haptics, PulsesGoToTheChosenBackendOnly) {
    std::vector<HapticStrength> received;
    NullHapticsBackend::ClearRecorded();
    Haptics::SetBackend(std::make_unique<CountingBackend>(received));

    Haptics::Medium();
    // Done while the list still exists, since the counting backend holds a reference to it.
    Haptics::SetBackend(nullptr);

    EXPECT_EQ(received, std::vector<HapticStrength>{HapticStrength::Medium});
    EXPECT_TRUE(NullHapticsBackend::Recorded().empty());
}

}  // namespace
}  // namespace engine
