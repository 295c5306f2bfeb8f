// DriverStoreCommands: the driver's view of the key-value store: store.get, store.set, store.dump.
#pragma once

#include "engine/driver/Driver.h"
#include "engine/store/Store.h"

namespace engine {

class DriverStoreCommands {
public:
    static void Register(Driver& driver);

private:
    static Driver::Reply Get(const DriverRequest& request);
    static Driver::Reply Set(const DriverRequest& request);
    static Driver::Reply Dump(const DriverRequest& request);

    // The request's "value" as a store value of its "type".
    static StoreValue ValueOfType(const DriverRequest& request);
};

}  // namespace engine
