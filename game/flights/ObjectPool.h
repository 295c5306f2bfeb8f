// ObjectPool: a reusable stock of scene objects made from one template, so that bursts (coins) do
// not create and destroy objects each time. The pool never destroys what it made.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace skyroutes {

class PooledObject;

class ObjectPool : public engine::Component {
public:
    engine::Ref<engine::Node> parent;
    std::uint32_t initPoolSize = 0;
    std::string objectToPool;  // template path; its root carries a PooledObject
    std::vector<engine::Ref<PooledObject>> stack;

    std::uint32_t InitPoolSize() const { return initPoolSize; }
    void Start() override;
    // An idle object, switched on; a new one (as the template makes it) when none is idle; null
    // when the pool has no template.
    PooledObject* GetPooledObject();
    void ReturnToPool(PooledObject& pooledObject);

private:
    PooledObject* Make();
};

}  // namespace skyroutes
