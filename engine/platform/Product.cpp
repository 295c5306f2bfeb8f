// Product: the process-wide name and version, replaceable by tests.
#include "engine/platform/Product.h"

#include <utility>

namespace engine {

Product::State& Product::state() {
    static State s;
    return s;
}

const std::string& Product::Name() { return state().name; }
const std::string& Product::Version() { return state().version; }
void Product::SetName(std::string name) { state().name = std::move(name); }
void Product::SetVersion(std::string version) { state().version = std::move(version); }

}  // namespace engine
