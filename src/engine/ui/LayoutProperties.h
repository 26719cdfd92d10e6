#pragma once

namespace engine {

class Node;
struct LayoutData;

/// Makes the node that the data describes, with everything but its children and its place in a parent.
/// The node is always a LayoutPart.
Node* createLayoutNode(const LayoutData& data);

}  // namespace engine
