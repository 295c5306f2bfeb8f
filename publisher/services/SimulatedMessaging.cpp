// SimulatedMessaging: tokens, topics and deliveries as service-call records. The token is a
// device secret, so the record says that one was issued, never which.
#include "publisher/services/SimulatedMessaging.h"

#include <random>

#include "publisher/services/RecordCall.h"

namespace publisher {

namespace {
constexpr const char* kService = "messaging";

std::string NewToken() {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::random_device device;
    std::string token(64, '0');
    for (char& c : token) c = kDigits[device() % 16];
    return token;
}
}  // namespace

engine::ListenerId SimulatedMessaging::AddTokenReceived(std::function<void(const std::string& token)> handler) {
    // A handler that comes after the token still hears it, at the next tick.
    if (!token.empty()) scheduler.After(0, [this, handler] { handler(token); });
    const engine::ListenerId id = tokenReceived.Add(std::move(handler));
    if (!tokenRequested) scheduler.After(0, [this] { IssueToken(); });
    tokenRequested = true;
    return id;
}

engine::ListenerId SimulatedMessaging::AddMessageReceived(std::function<void(const MessagingMessage&)> handler) {
    return messageReceived.Add(std::move(handler));
}

void SimulatedMessaging::SubscribeToTopic(const std::string& topic) { RecordCall(kService, "SubscribeToTopic", {{"topic", topic}}); }

void SimulatedMessaging::Deliver(MessagingMessage message) {
    RecordCall(kService, "MessageDelivered", {{"messageId", message.messageId}});
    scheduler.After(0, [this, message = std::move(message)] { messageReceived.Invoke(message); });
}

void SimulatedMessaging::IssueToken() {
    token = NewToken();
    RecordCall(kService, "TokenIssued");
    tokenReceived.Invoke(token);
}

}  // namespace publisher
