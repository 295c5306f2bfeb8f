/*
 * Idle objects wait switched off on a stack, and the one returned last goes out first. When no
 * living one is left the pool makes another, so it grows with demand and initPoolSize is no upper
 * limit. Objects in use are not tracked here; they come back through PooledObject::Release.
 */
#include "game/flights/ObjectPool.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/flights/PooledObject.h"

namespace skyroutes {

void ObjectPool::Start() {
    if (objectToPool.empty()) return;
    stack.clear();
    for (std::uint32_t i = 0; i < initPoolSize; ++i) {
        PooledObject* made = Make();
        // Stopping at the first failure logs a bad template once instead of initPoolSize times.
        if (!made) return;
        made->GetNode().SetActive(false);
        stack.emplace_back(made);
    }
}

PooledObject* ObjectPool::GetPooledObject() {
    if (objectToPool.empty()) return nullptr;
    while (!stack.empty()) {
        PooledObject* idle = stack.back().Get();
        stack.pop_back();
        if (!idle) continue;  // destroyed with its scene part; make or take another
        idle->GetNode().SetActive(true);
        return idle;
    }
    return Make();
}

void ObjectPool::ReturnToPool(PooledObject& pooledObject) {
    stack.emplace_back(&pooledObject);
    pooledObject.GetNode().SetActive(false);
}

PooledObject* ObjectPool::Make() {
    engine::Node* node = engine::Instantiate(objectToPool, parent ? parent.Get() : &GetNode());
    PooledObject* pooled = node ? node->GetComponent<PooledObject>() : nullptr;
    if (!pooled) {
        engine::Log::Warning("ObjectPool: [" + objectToPool + "] has no pooled object, nothing pooled");
        if (node) engine::DestroyImmediate(node);
        return nullptr;
    }
    // Without this link Release would only switch the object off, and it would never be used
    // again.
    pooled->SetPool(this);
    return pooled;
}

}  // namespace skyroutes
