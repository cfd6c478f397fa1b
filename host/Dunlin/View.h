#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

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

// The engine's view type of custom views.
inline constexpr int kCustomViewType = 35;

// How the engine makes the node of a custom view when it is asked for one.
struct CustomHelper {
  // A new node for T: what T's own view builds, or T::Create() for a node class.
  template <class T>
  static std::shared_ptr<Node> InitView() {
    if constexpr (std::is_base_of_v<View, T>)
      return T().Build();
    else
      return T::Create();
  }
  // The engine's last step on a new node; headless there is nothing to finish.
  static std::shared_ptr<Node> FinalizeView(std::shared_ptr<Node> node) { return node; }
};

// The engine's custom-view template: a view of type 35 whose builder makes
// T's node anew each time the engine builds the view.
template <class T>
class CustomView : public View {
 public:
  using Builder = std::function<std::shared_ptr<Node>()>;
  CustomView() : View(kCustomViewType) {}
  static Builder GetCustomViewBuilder() {
    return [] { return CustomHelper::FinalizeView(CustomHelper::InitView<T>()); };
  }
  std::shared_ptr<Node> Build() const override { return GetCustomViewBuilder()(); }
};

}  // namespace vui
