// SimulatedMessaging: the in-process push-messaging service. It issues a device token once the
// first token handler is attached, as the real kind does after registering, gives it again to
// handlers that come later, and delivers the messages tests or tools hand it.
#pragma once

#include <string>

#include "publisher/services/MessagingService.h"
#include "publisher/services/ServiceScheduler.h"

namespace publisher {

class SimulatedMessaging : public MessagingService {
public:
    explicit SimulatedMessaging(ServiceScheduler& scheduler) : scheduler(scheduler) {}

    engine::ListenerId AddTokenReceived(std::function<void(const std::string& token)> handler) override;
    engine::ListenerId AddMessageReceived(std::function<void(const MessagingMessage&)> handler) override;
    void SubscribeToTopic(const std::string& topic) override;

    // Hands a message to the handlers at the next tick, as if it had come in from the server.
    void Deliver(MessagingMessage message);

private:
    void IssueToken();

    ServiceScheduler& scheduler;
    engine::Event<const std::string&> tokenReceived;
    engine::Event<const MessagingMessage&> messageReceived;
    bool tokenRequested = false;
    std::string token;
};

}  // namespace publisher
