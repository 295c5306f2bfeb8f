// NotifierBackend: how a notice reaches the desktop, or the record that stands in for it.
#pragma once

#include "engine/platform/Notice.h"

namespace engine {

class NotifierBackend {
public:
    virtual ~NotifierBackend() = default;
    // Never blocks the caller for long, and never fails it: a notice that cannot be shown is lost.
    virtual void Show(const Notice& notice) = 0;
};

}  // namespace engine
