#pragma once

#include <functional>
#include <memory>
#include <string>

namespace vui {

// A node of the engine's tree: a panel or one of its controls.
class Node {
 public:
  virtual ~Node() = default;
  // One line about the node for view-tree descriptions.
  virtual std::string describe() const { return {}; }
};

// An engine view: the description a native host view builds its tree from.
class View {
 public:
  explicit View(int type) : type_(type) {}
  virtual ~View() = default;
  int type() const { return type_; }
  // The node the view stands for; none when it cannot be built.
  virtual std::shared_ptr<Node> Build() const = 0;

 private:
  int type_;
};

// A view whose node comes from a builder.
class CustomView : public View {
 public:
  using Builder = std::function<std::shared_ptr<Node>()>;
  CustomView(int type, Builder builder) : View(type), builder_(std::move(builder)) {}
  std::shared_ptr<Node> Build() const override { return builder_ ? builder_() : nullptr; }

 private:
  Builder builder_;
};

}  // namespace vui
