// Object: the base of everything that lives in a scene (nodes and components). It holds a slot of
// the LifeTable that `Ref<T>` handles watch, so a handle reads as null once its object is gone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/LifeTable.h"
#include "engine/core/SlabPool.h"

namespace engine {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Made in creation order from the pool of their size (deleted through the virtual destructor,
    // so the size given back is the object's own).
    static void* operator new(std::size_t size) { return SlabPool::Allocate(size); }
    static void operator delete(void* memory, std::size_t size) { SlabPool::Release(memory, size); }

    std::uint64_t InstanceId() const { return instanceId; }
    // True once Destroy has been asked for (the object itself goes at the end of the frame).
    bool IsDestroyPending() const { return destroyPending; }
    // The dynamic type's class name without its namespaces, for log lines.
    std::string TypeName() const;

    LifeId Life() const { return life; }

protected:
    friend class Application;
    bool destroyPending = false;

private:
    LifeId life;
    std::uint64_t instanceId;
};

}  // namespace engine
