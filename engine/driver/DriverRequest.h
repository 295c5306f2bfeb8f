// DriverRequest: one parsed command of the automation interface and typed reads of its arguments.
// A missing or ill-typed argument throws DriverError naming it, which the driver turns into an
// error reply.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class DriverRequest {
public:
    // `body` must be an object with a string "cmd" (the driver checks that before).
    explicit DriverRequest(const nlohmann::json& body);

    const std::string& Command() const { return command; }
    const nlohmann::json& Body() const { return body; }
    bool Has(std::string_view name) const;

    // Numbers; integers are read as numbers too.
    double Number(std::string_view name) const;
    double Number(std::string_view name, double fallback) const;
    // Whole numbers in [min, max]; 3.0 counts as whole, 3.5 does not.
    std::int64_t Integer(std::string_view name, std::int64_t min, std::int64_t max) const;
    std::int64_t Integer(std::string_view name, std::int64_t min, std::int64_t max, std::int64_t fallback) const;
    std::string String(std::string_view name) const;
    std::optional<std::string> OptionalString(std::string_view name) const;
    bool Bool(std::string_view name, bool fallback) const;
    // The raw argument; throws when it is absent.
    const nlohmann::json& Value(std::string_view name) const;

    // Checks of values read from elsewhere (a store value), with the same error texts.
    static double AsNumber(const nlohmann::json& value, std::string_view name);
    static std::int64_t AsInteger(const nlohmann::json& value, std::string_view name, std::int64_t min,
                                  std::int64_t max);

private:
    const nlohmann::json* Find(std::string_view name) const;

    const nlohmann::json& body;
    std::string command;
};

}  // namespace engine
