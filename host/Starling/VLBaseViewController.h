#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AppKit/NSResponder.h"
#include "AppKit/NSView.h"

// The kit's base view controller. The view is made on first use by
// loadView. viewAppear / viewDisappear run the will-step, the caller's
// placement step and the did-step, in that order.
class VLBaseViewController : public NSResponder {
 public:
  using Step = std::function<void()>;

  std::shared_ptr<NSView> view();
  bool isViewLoaded() const { return view_ != nullptr; }
  void setView(std::shared_ptr<NSView> view) { view_ = std::move(view); }
  virtual std::string title() const { return title_; }
  void setTitle(std::string title) { title_ = std::move(title); }

  virtual void loadView();
  virtual void viewDidLoad() {}
  virtual void viewWillAppear() { appeared_ = true; }
  virtual void viewDidAppear() {}
  virtual void viewWillDisappear() {}
  virtual void viewDidDisappear() { appeared_ = false; }
  // After the view's size changed, or a layout of the constraints over it.
  virtual void viewDidLayout() {}
  bool hasAppeared() const { return appeared_; }

  // Child controllers: held by their parent, which they know weakly.
  void addChildViewController(const std::shared_ptr<VLBaseViewController>& child);
  const std::vector<std::shared_ptr<VLBaseViewController>>& childViewControllers() const { return children_; }
  std::shared_ptr<VLBaseViewController> parentViewController() const { return parent_.lock(); }

  void viewAppear(const Step& step);
  void viewDisappear(const Step& step);
  // A window swaps the view it shows: the controllers of both views (when
  // they are this kit's) hear their appearance steps around the placement.
  static void swapViews(const std::shared_ptr<NSView>& leaving, const std::shared_ptr<NSView>& entering,
                        const Step& place);

 private:
  std::shared_ptr<NSView> view_;
  std::string title_;
  bool appeared_ = false;
  std::vector<std::shared_ptr<VLBaseViewController>> children_;
  std::weak_ptr<VLBaseViewController> parent_;
};
