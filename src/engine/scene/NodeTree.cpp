/*
 * Keeps each node's children sorted by z order and moves subtrees on and off the stage. Adding a
 * child takes it from its old parent, inserts it in order and then lets it enter; removal runs the
 * exit walk first, then stops jobs, then cuts the link. Handlers on the way may change the tree,
 * so `_parent` and `_onStage` are tested again after them.
 */
#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/scene/Stage.h"

namespace engine {

using Nodes = std::vector<Handle<Node>>;

Node::~Node() {
    stopOwnJobs();
    // A child held by another handle outlives this node, and its pointer back must not dangle.
    for (const Handle<Node>& child : _children) {
        child->_parent = nullptr;
    }
}

void Node::setZOrder(ZOrder zOrder) {
    if (std::exchange(_zOrder, zOrder.value) != zOrder.value && _parent) {
        // The parent's handle may be the last, and erasing it would destroy the node before it is
        // inserted again.
        const Handle<Node> self = this;
        _parent->eraseChild(this);
        _parent->insertChild(this);
    }
}

void Node::addChild(Node* child) {
    if (child) {
        addChild(child, child->_zOrder);
    }
}

void Node::addChild(Node* child, ZOrder zOrder) {
    if (!child) {
        return;
    }
    child->removeFromParent();
    if (child->_parent) {
        return;  // Its exit handler has found it another place.
    }
    // Set before the insertion, which finds the child's place by it.
    child->_zOrder = zOrder.value;
    child->_parent = this;
    insertChild(child);
    if (_onStage) {
        child->enterStage();
    }
}

void Node::removeFromParent() {
    if (!_parent) {
        return;
    }
    keepUntilFrameEnd(this);
    const Node* const parent = _parent;
    exitStage();
    // An exit handler may have removed it already, or added it somewhere.
    if (_parent == parent && !_onStage) {
        stopTree();
        std::exchange(_parent, nullptr)->eraseChild(this);
    }
}

void Node::removeAllChildren() {
    // Each removal erases from `_children`, so the loop needs a copy; the test skips a child that
    // a handler has moved meanwhile.
    for (const Handle<Node>& child : Nodes(_children)) {
        if (child->_parent == this) {
            child->removeFromParent();
        }
    }
}

Node* Node::childByName(std::string_view name) const {
    const auto found = std::ranges::find_if(_children, [&](Node* child) { return child->_name == name; });
    return found == _children.end() ? nullptr : found->get();
}

Node* Node::childByTag(Tag tag) const {
    const auto found = std::ranges::find_if(_children, [&](Node* child) { return child->_tag == tag; });
    return found == _children.end() ? nullptr : found->get();
}

Node* Node::descendantByName(std::string_view name) const {
    std::vector<const Node*> parents{this};
    // Goes level by level, so a child is found before a grandchild of the same name. The list
    // grows during the loop, hence an index and not an iterator.
    for (std::size_t next = 0; next < parents.size(); ++next) {
        const Node* parent = parents[next];
        if (Node* found = parent->childByName(name)) {
            return found;
        }
        parents.insert(parents.end(), parent->_children.begin(), parent->_children.end());
    }
    return nullptr;
}

void Node::insertChild(Node* child) {
    // A child goes after its equals: with z orders 0, 0, 5, a new 0 lands at index 2.
    const auto place =
        std::ranges::upper_bound(_children, child->_zOrder, {}, [](Node* n) { return n->_zOrder; });
    _children.emplace(place, child);
}

void Node::eraseChild(Node* child) {
    _children.erase(std::ranges::find(_children, child, &Handle<Node>::get));
}

void Node::enterStage() {
    if (std::exchange(_onStage, true)) {
        return;
    }
    if (_mayHideScreen) {
        stage().addPossibleCover(*this);
    }
    // Handlers may change the tree, so walk a copy and look again before each step.
    for (const Handle<Node>& child : Nodes(_children)) {
        if (_onStage && child->_parent == this) {
            child->enterStage();
        }
    }
    // Children enter before their parent, and exit after it. If one of their handlers took this
    // node off the stage, onEnter is skipped.
    if (_onStage) {
        onEnter();
    }
}

void Node::exitStage() {
    if (!std::exchange(_onStage, false)) {
        return;
    }
    if (_mayHideScreen) {
        stage().dropPossibleCover(*this);
    }
    onExit();
    for (const Handle<Node>& child : Nodes(_children)) {
        if (!_onStage && child->_parent == this) {
            child->exitStage();
        }
    }
}

void Node::stopTree() {
    stopOwnJobs();
    // Walks `_children` itself, so stopOwnJobs must not change the tree.
    for (const Handle<Node>& child : _children) {
        child->stopTree();
    }
}

}  // namespace engine
