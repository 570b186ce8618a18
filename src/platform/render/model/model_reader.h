/*
 * Declares the reader that turns one file's content into a `Model`: `Read` checks the root's keys,
 * and the private methods then call one another down the tree.
 */
#pragma once

#include "platform/render/model/model.h"
#include "platform/render/model/shape_reader.h"

namespace overcoat {

/// Reads the nodes of one model file.
class ModelReader {
public:
    explicit ModelReader(const ContentNode& root) : _root(root), _shapes(root) {}

    Model Read() const;

private:
    Model ReadNode(const ContentNode& node) const;
    void ReadChildren(const ContentNode& list, Model& parent) const;
    void ReadMesh(const ContentNode& node, Model& model) const;

    ContentNode _root;
    ShapeReader _shapes;
};

}  // namespace overcoat
