// MessagingService: the push-messaging part of the analytics SDK: the device token, incoming
// messages and topic subscriptions. Handlers run on the frame loop's thread.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "publisher/services/MessagingMessage.h"

namespace publisher {

class MessagingService {
public:
    virtual ~MessagingService() = default;

    virtual engine::ListenerId AddTokenReceived(std::function<void(const std::string& token)> handler) = 0;
    virtual engine::ListenerId AddMessageReceived(std::function<void(const MessagingMessage&)> handler) = 0;
    virtual void SubscribeToTopic(const std::string& topic) = 0;
};

}  // namespace publisher
