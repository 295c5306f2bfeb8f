// DriverRequest: argument reads that refuse what a command cannot use, with one clear line.
#include "engine/driver/DriverRequest.h"

#include <cmath>

#include "engine/driver/DriverError.h"

namespace engine {

namespace {
// Reads the arguments of one JSON request as typed values, or throws a DriverError that quotes the
// argument's name. The readers look a name up through Find; required ones go through Value, which
// refuses an absent name, and the static checks then test type and range. A fallback or an empty
// optional stands in only for an absent name: an explicit null counts as present and fails the
// type check.
std::string Quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }
}  // namespace

// The body is kept by reference, so it must outlive the request; the command name is a copy.
DriverRequest::DriverRequest(const nlohmann::json& body) : body(body), command(body.at("cmd").get<std::string>()) {}

const nlohmann::json* DriverRequest::Find(std::string_view name) const {
    auto it = body.find(name);
    return it == body.end() ? nullptr : &*it;
}

bool DriverRequest::Has(std::string_view name) const { return Find(name) != nullptr; }

const nlohmann::json& DriverRequest::Value(std::string_view name) const {
    if (const nlohmann::json* value = Find(name)) return *value;
    throw DriverError("missing " + Quoted(name));
}

double DriverRequest::AsNumber(const nlohmann::json& value, std::string_view name) {
    // Parsed JSON holds no infinities or NaNs: an overflowing literal fails to parse.
    if (!value.is_number()) throw DriverError(Quoted(name) + " must be a number");
    return value.get<double>();
}

std::int64_t DriverRequest::AsInteger(const nlohmann::json& value, std::string_view name, std::int64_t min,
                                      std::int64_t max) {
    const std::string range = " from " + std::to_string(min) + " to " + std::to_string(max);
    // Tested as unsigned first, because a value above the signed 64-bit range would turn negative
    // in the read below: 18446744073709551615 would become -1 and could pass the minimum. The cast
    // expects a max of zero or more.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(max))
        throw DriverError(Quoted(name) + " must be a whole number" + range);
    if (value.is_number_integer()) {
        const std::int64_t number = value.get<std::int64_t>();
        if (number < min || number > max) throw DriverError(Quoted(name) + " must be a whole number" + range);
        return number;
    }
    // Clients such as Python's json write 3.0 for a whole number held in a float.
    const double number = AsNumber(value, name);
    // 3.0 equals its floor and passes, 3.5 has floor 3 and is refused. The range is tested before
    // the cast because converting a double that does not fit the integer is undefined.
    if (number != std::floor(number) || number < static_cast<double>(min) || number > static_cast<double>(max))
        throw DriverError(Quoted(name) + " must be a whole number" + range);
    return static_cast<std::int64_t>(number);
}

double DriverRequest::Number(std::string_view name) const { return AsNumber(Value(name), name); }

double DriverRequest::Number(std::string_view name, double fallback) const {
    return Has(name) ? Number(name) : fallback;
}

std::int64_t DriverRequest::Integer(std::string_view name, std::int64_t min, std::int64_t max) const {
    return AsInteger(Value(name), name, min, max);
}

std::int64_t DriverRequest::Integer(std::string_view name, std::int64_t min, std::int64_t max,
                                    std::int64_t fallback) const {
    // The fallback is returned as it is, without a check against min and max.
    return Has(name) ? Integer(name, min, max) : fallback;
}

std::string DriverRequest::String(std::string_view name) const {
    const nlohmann::json& value = Value(name);
    if (!value.is_string()) throw DriverError(Quoted(name) + " must be a string");
    return value.get<std::string>();
}

std::optional<std::string> DriverRequest::OptionalString(std::string_view name) const {
    if (!Has(name)) return std::nullopt;
    return String(name);
}

bool DriverRequest::Bool(std::string_view name, bool fallback) const {
    const nlohmann::json* value = Find(name);
    if (!value) return fallback;
    // Nothing is converted: 0, 1 and "true" are refused.
    if (!value->is_boolean()) throw DriverError(Quoted(name) + " must be true or false");
    return value->get<bool>();
}

}  // namespace engine
