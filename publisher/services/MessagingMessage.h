// MessagingMessage: one push message as the messaging service delivers it.
#pragma once

#include <map>
#include <string>

namespace publisher {

struct MessagingMessage {
    std::string from;
    std::string messageId;
    std::string notificationTitle;
    std::string notificationBody;
    std::map<std::string, std::string> data;

    // One line of JSON, for logs.
    std::string ToText() const;
};

}  // namespace publisher
