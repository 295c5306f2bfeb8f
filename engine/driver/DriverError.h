// DriverError: a request the automation interface refuses; its text becomes the reply's "error".
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

class DriverError : public std::runtime_error {
public:
    explicit DriverError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
