// Scene: a named set of root nodes. The active scene is replaced on a load; a second, persistent
// scene holds the nodes kept across loads.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Node.h"

namespace engine {

class Scene {
public:
    Scene(std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name; }
    int BuildIndex() const { return buildIndex; }

    // Creates an active root node.
    Node& CreateNode(std::string nodeName);
    // A node by its path from the root ("Canvas/GamePanel/Money"), or null.
    Node* Find(std::string_view path) const;
    const std::vector<std::unique_ptr<Node>>& Roots() const { return roots; }

private:
    friend class Node;
    friend class Application;

    std::string name;
    int buildIndex;
    std::vector<std::unique_ptr<Node>> roots;
};

}  // namespace engine
