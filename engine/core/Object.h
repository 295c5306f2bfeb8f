// Object: the base of everything that lives in a scene (nodes and components). It carries the
// liveness token that `Ref<T>` handles watch, so a handle reads as null once its object is gone.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object;

namespace detail {
// Shared between an object and every handle to it; the object clears it when it dies.
struct Life {
    Object* object = nullptr;
};
}  // namespace detail

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::uint64_t InstanceId() const { return instanceId; }
    // True once Destroy has been asked for (the object itself goes at the end of the frame).
    bool IsDestroyPending() const { return destroyPending; }
    // The dynamic type's class name without its namespaces, for log lines.
    std::string TypeName() const;

    const std::shared_ptr<detail::Life>& LifeToken() const { return life; }

protected:
    friend class Application;
    bool destroyPending = false;

private:
    std::shared_ptr<detail::Life> life;
    std::uint64_t instanceId;
};

}  // namespace engine
