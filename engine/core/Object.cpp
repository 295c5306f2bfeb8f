/*
 * Gives each object its LifeTable slot and a rising instance id, and derives readable class names
 * from RTTI.
 */
#include "engine/core/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

namespace engine {

namespace {
std::uint64_t nextInstanceId = 1;
}

Object::Object() : life(LifeTable::Register(*this)), instanceId(nextInstanceId++) {}

Object::~Object() { LifeTable::Unregister(life); }

std::string Object::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    // Log lines name the class alone: "Sequencer", not "engine::(anonymous namespace)::Sequencer".
    const auto scopeEnd = name.rfind("::", name.find('<'));
    // The search starts at the first '<', so scopes inside template arguments are ignored:
    // "engine::Ref<engine::Node>" becomes "Ref<engine::Node>".
    return scopeEnd == std::string::npos ? name : name.substr(scopeEnd + 2);
}

}  // namespace engine
