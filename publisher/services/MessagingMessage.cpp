// MessagingMessage: its text form.
#include "publisher/services/MessagingMessage.h"

#include <nlohmann/json.hpp>

namespace publisher {

// Gathers the message's fields into one JSON object and prints it as text.
std::string MessagingMessage::ToText() const {
    const nlohmann::json text = {{"from", from},
                                 {"messageId", messageId},
                                 {"notification", {{"title", notificationTitle}, {"body", notificationBody}}},
                                 {"data", data}};
    // Indent -1 keeps it on one line; replace swaps invalid UTF-8 for U+FFFD, where the default
    // handler would throw.
    return text.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace publisher
