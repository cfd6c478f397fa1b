#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/NSObject.h"

// A node of a tree of objects: one represented object (an object or a
// string) and ordered child nodes. Nodes keep their identity; the outline
// view and its cells compare them by pointer.
class NSTreeNode : public NSObject {
 public:
  static std::shared_ptr<NSTreeNode> treeNodeWithRepresentedObject(std::shared_ptr<NSObject> object) {
    auto node = std::make_shared<NSTreeNode>();
    node->object_ = std::move(object);
    return node;
  }
  static std::shared_ptr<NSTreeNode> treeNodeWithRepresentedString(std::string text) {
    auto node = std::make_shared<NSTreeNode>();
    node->text_ = std::move(text);
    return node;
  }
  const std::shared_ptr<NSObject>& representedObject() const { return object_; }
  // The represented object as a T, nil when it is none.
  template <class T>
  std::shared_ptr<T> representedObjectAs() const {
    return std::dynamic_pointer_cast<T>(object_);
  }
  // The represented string, empty when the node holds an object.
  const std::string& representedString() const { return text_; }
  const std::vector<std::shared_ptr<NSTreeNode>>& childNodes() const { return children_; }
  std::vector<std::shared_ptr<NSTreeNode>>& mutableChildNodes() { return children_; }
  // Appends a child and makes this node its parent.
  void appendChildNode(const std::shared_ptr<NSTreeNode>& child) {
    child->parent_ = std::static_pointer_cast<NSTreeNode>(shared_from_this());
    children_.push_back(child);
  }
  // Set by appendChildNode; nil for a root.
  std::shared_ptr<NSTreeNode> parentNode() const { return parent_.lock(); }
  bool isLeaf() const { return children_.empty(); }

 private:
  std::shared_ptr<NSObject> object_;
  std::string text_;
  std::vector<std::shared_ptr<NSTreeNode>> children_;
  std::weak_ptr<NSTreeNode> parent_;
};
