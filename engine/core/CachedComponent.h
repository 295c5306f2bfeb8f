// CachedComponent<T>: the first live T on a node (or, searching children, in its subtree, inactive
// parts included), for per-frame code that follows a reference to a node and would otherwise search
// every frame. The search runs again only when asked about another node, or once the component
// found is gone: a T added later ahead of the one found is not seen while that one lives.
#pragma once

#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace engine {

enum class ComponentSearch { OnNode, InChildren };

template <class T>
class CachedComponent {
public:
    explicit CachedComponent(ComponentSearch search = ComponentSearch::OnNode) : search(search) {}

    T* On(Node* node) {
        if (node != owner.Get() || !found) {
            owner = node;
            found = Search(node);
        }
        return found.Get();
    }

private:
    T* Search(Node* node) const {
        if (!node) return nullptr;
        return search == ComponentSearch::OnNode ? node->GetComponent<T>() : node->GetComponentInChildren<T>(true);
    }

    ComponentSearch search;
    Ref<Node> owner;
    Ref<T> found;
};

}  // namespace engine
