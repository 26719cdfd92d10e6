#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

/// Reports that `root` lacks the node, and returns the hidden child that holds its stand-ins.
Node& reportMissingNode(Node& root, std::string_view name);

/// `found` as a T. If it is null or no T, that is reported as a missing asset and a hidden stand-in is given.
template <class T>
T* orStandIn(Node* found, Node& root, std::string_view name) {
    if (T* node = dynamic_cast<T*>(found)) {
        return node;
    }
    Node& standIns = reportMissingNode(root, name);
    T* standIn = dynamic_cast<T*>(standIns.childByName(name));
    if (!standIn) {
        standIn = create<T>();
        standIn->setName(std::string(name));
        standIns.addChild(standIn);
    }
    return standIn;
}

/// The nearest descendant of any node with that name; never null.
template <class T>
T* findNode(Node* root, std::string_view name) {
    return orStandIn<T>(root->descendantByName(name), *root, name);
}

}  // namespace engine
