// DriverStoreCommands: typed reads and writes of Store::Main().
#include "engine/driver/DriverStoreCommands.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/driver/DriverError.h"
#include "engine/driver/DriverJson.h"

namespace engine {

// Lets a client read, write and list the main store with each value's type spelled out. A write
// names its type, ValueOfType checks the value against it and builds the store value, and Set
// picks the setter that matches. Reads go the other way through DriverJson::Typed, so a reply has
// the same type and value fields that a write takes.
void DriverStoreCommands::Register(Driver& driver) {
    driver.Register("store.get", Get);
    driver.Register("store.set", Set);
    driver.Register("store.dump", Dump);
}

Driver::Reply DriverStoreCommands::Get(const DriverRequest& request) {
    const std::optional<StoreValue> value = Store::Main().Get(request.String("key"));
    // An absent key is an ordinary answer, not an error reply.
    if (!value) return {{"missing", true}};
    return DriverJson::Typed(*value);
}

StoreValue DriverStoreCommands::ValueOfType(const DriverRequest& request) {
    const std::string type = request.String("type");
    if (type == "int")
        return static_cast<int>(request.Integer("value", std::numeric_limits<std::int32_t>::min(),
                                                std::numeric_limits<std::int32_t>::max()));
    if (type == "float") {
        const double number = request.Number("value");
        // Checked as a double, before narrowing: 1e39 is refused, while a tiny number such as
        // 1e-50 passes and becomes 0.
        if (std::fabs(number) > std::numeric_limits<float>::max())
            throw DriverError("\"value\" is beyond the range of a 32-bit float");
        return static_cast<float>(number);
    }
    if (type == "string") return request.String("value");
    throw DriverError("\"type\" must be \"int\", \"float\" or \"string\"");
}

Driver::Reply DriverStoreCommands::Set(const DriverRequest& request) {
    const std::string key = request.String("key");
    std::visit(
        [&key](auto&& value) {
            using T = std::decay_t<decltype(value)>;
            // The type held by the variant chooses the setter at compile time; whatever is neither
            // int nor float goes to SetString.
            if constexpr (std::is_same_v<T, int>)
                Store::Main().SetInt(key, value);
            else if constexpr (std::is_same_v<T, float>)
                Store::Main().SetFloat(key, value);
            else
                Store::Main().SetString(key, std::move(value));
        },
        ValueOfType(request));
    return nullptr;
}

Driver::Reply DriverStoreCommands::Dump(const DriverRequest&) {
    // Made an object up front, so an empty store is written as {} and not as null.
    Driver::Reply store = Driver::Reply::object();
    for (const auto& [key, value] : Store::Main().Dump()) store[key] = DriverJson::Typed(value);
    return {{"store", store}};
}

}  // namespace engine
