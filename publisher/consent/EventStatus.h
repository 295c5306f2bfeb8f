// EventStatus: the points of the consent flow the listeners hear about; the record keeps the name.
#pragma once

namespace Pelora::CMP {

enum class EventStatus { tcloaded = 0, cmpuishown = 1, useractioncomplete = 2 };

constexpr const char* EventStatusName(EventStatus status) {
    switch (status) {
        case EventStatus::tcloaded: return "tcloaded";
        case EventStatus::cmpuishown: return "cmpuishown";
        case EventStatus::useractioncomplete: return "useractioncomplete";
    }
    return "";
}

}  // namespace Pelora::CMP
