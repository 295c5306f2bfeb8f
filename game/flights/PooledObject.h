// PooledObject: marks a scene object as belonging to an ObjectPool, so it can be handed back.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace skyroutes {

class ObjectPool;

class PooledObject : public engine::Component {
public:
    engine::Ref<ObjectPool> pool;

    ObjectPool* Pool() const;
    void SetPool(ObjectPool* value);
    // Hands the object back to its pool; an object whose pool is gone is only switched off.
    void Release();
};

}  // namespace skyroutes
