/*
 * Release leaves the switching off to ReturnToPool, which also stacks the object, and does it
 * itself only without a pool.
 */
#include "game/flights/PooledObject.h"

#include "engine/core/Node.h"
#include "game/flights/ObjectPool.h"

namespace skyroutes {

ObjectPool* PooledObject::Pool() const { return pool.Get(); }

void PooledObject::SetPool(ObjectPool* value) { pool = value; }

void PooledObject::Release() {
    if (ObjectPool* owner = pool.Get()) owner->ReturnToPool(*this);
    else GetNode().SetActive(false);
}

}  // namespace skyroutes
