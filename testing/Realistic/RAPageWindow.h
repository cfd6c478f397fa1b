#pragma once

// One realistic-avatar page alone in a window, pinned to the top and both
// sides of its content as the flow pins it; its height follows from its
// content. Tests make the plain window; velt-host hands its own.

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "AppKit/NSWindow.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLPlainWindow.h"

namespace velt_testing {

template <class Page>
class RAPageWindow {
 public:
  static constexpr double kHeight = 900;
  static constexpr double kWidth = 684;

  explicit RAPageWindow(std::shared_ptr<Page> page, double width = kWidth)
      : RAPageWindow(std::move(page),
                     VLPlainWindow::initWithContentRect({{0, 0}, {width, kHeight}}, true, false, true, false)) {}
  RAPageWindow(std::shared_ptr<Page> page, std::shared_ptr<NSWindow> window)
      : page_(std::move(page)), window_(std::move(window)) {}
  virtual ~RAPageWindow() = default;

  const std::shared_ptr<Page>& page() const { return page_; }
  const std::shared_ptr<NSWindow>& nsWindow() const { return window_; }

  // The page's view enters the window, with its appearance steps around it;
  // the window comes front with it unless the caller brought it front first.
  void show(bool orderFront = true) {
    auto content = window_->contentView();
    auto view = page_->view();
    page_->viewAppear([&] {
      content->addSubview(view);
      vl_makeConstraints(view, [&](VLConstraintMaker& make) {
        make.top().equalTo(content);
        make.left().equalTo(content);
        make.right().equalTo(content);
      });
      if (orderFront) window_->makeKeyAndOrderFront();
    });
    layOut();
  }
  // The page leaves, as the flow takes it away.
  void hide() {
    if (page_->view()->superview()) page_->viewDisappear([&] { page_->view()->removeFromSuperview(); });
  }
  // The window made another width at its height, then laid out as the window does.
  void resize(double width) {
    window_->setFrame({window_->frame().origin, {width, window_->frame().size.height}});
    layOut();
  }
  // Lays the window out; answers how many constraints were left unevaluated.
  std::size_t layOut() {
    std::vector<NSLayoutConstraint> unevaluated;
    vl_layoutConstraints(window_->contentView(), &unevaluated);
    laidOut(unevaluated.size());
    return unevaluated.size();
  }
  // A subview's frame in the page's coordinates (top-left origin).
  NSRect inPage(const std::shared_ptr<NSView>& view) const {
    NSRect f = view->frame();
    for (auto up = view->superview(); up && up != page_->view(); up = up->superview()) {
      f.origin.x += up->frame().origin.x;
      f.origin.y += up->frame().origin.y;
    }
    return f;
  }

 protected:
  // A test checks each layout here.
  virtual void laidOut(std::size_t /*unevaluated*/) {}

 private:
  std::shared_ptr<Page> page_;
  std::shared_ptr<NSWindow> window_;
};

}  // namespace velt_testing
