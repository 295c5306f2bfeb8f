// GDPR: the name goes in wherever the text has "{0}"; other braces stay as written.
#include "publisher/consent/GDPR.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Product.h"
#include "publisher/PublisherKeys.h"
#include "publisher/WhileAlive.h"
#include "publisher/config/PeloraSDKSettings.h"

namespace publisher {

namespace {
// Runs an agreement popup: Start fills in the name and icon and wires the button, Ask shows the
// node, and Close reports, stores the answer and hides the node. IsAlreadyAsked reads the same key
// Close writes, so a stored 1 counts as asked. Widgets left unset are skipped.
std::string WithName(std::string text, const std::string& name) {
    static constexpr std::string_view kSlot = "{0}";
    // The search resumes after the inserted name, so a name that itself contains "{0}" is not
    // expanded again and the loop ends.
    for (auto at = text.find(kSlot); at != std::string::npos; at = text.find(kSlot, at + name.size()))
        text.replace(at, kSlot.size(), name);
    return text;
}
}  // namespace

void GDPR::Start() {
    if (agreeButton) agreeButton->AddListener("GDPR.Close", WhileAlive(this, &GDPR::Close));
    if (appName) appName->SetText(WithName(appName->GetText(), engine::Product::Name()));
    if (appIcon) appIcon->sprite = PeloraSDKSettings::LoadOrOff()->appIcon;
}

void GDPR::Ask() { GetNode().SetActive(true); }

void GDPR::Close() {
    if (OnCompleted) OnCompleted();
    const auto& key = PublisherKeys::Current().gdpr;
    if (key.name.empty())
        engine::Log::Error("GDPR: the agreement key has no name, the answer is not remembered");
    else
        key.Write(1);
    GetNode().SetActive(false);
}

bool GDPR::IsAlreadyAsked() { return PublisherKeys::Current().gdpr.Read() > 0; }

}  // namespace publisher
