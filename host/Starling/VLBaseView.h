#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "AppKit/NSColor.h"
#include "AppKit/NSView.h"
#include "Starling/NSView+VLShowing.h"

class VLPigment;

// The kit's base view: a background colour applied to its layer, and a weak
// link to the controller whose view it is.
class VLBaseView : public NSView {
 public:
  using NSView::NSView;
  // The kit's initialisation hook for subclasses; a constructor cannot reach
  // an override, so a subclass's factory runs it once made.
  virtual void commonInit() {}
  bool isFlipped() const override { return flipped_; }
  void setFlipped(bool on) { flipped_ = on; }
  // While set, the view and its subviews take no mouse events.
  bool vlIgnoreEvent() const { return ignoreEvent_; }
  void setVlIgnoreEvent(bool on) { ignoreEvent_ = on; }
  const std::optional<NSColor>& vlBackgroundColor() const { return background_; }
  void setVlBackgroundColor(NSColor color) {
    background_ = color;
    setWantsLayer(true);
    layer().backgroundColor = std::move(color);
  }
  // Whether a click into an inactive window also acts on the view.
  bool shouldAcceptsFirstMouseEvent() const { return acceptsFirstMouse_; }
  void setShouldAcceptsFirstMouseEvent(bool on) { acceptsFirstMouse_ = on; }
  // Border and corners go to the layer; the pigment is kept for the kit's drawing.
  double cornerRadius() const { return layer().cornerRadius; }
  void setCornerRadius(double radius) {
    setWantsLayer(true);
    layer().cornerRadius = radius;
  }
  const std::optional<NSColor>& borderColor() const { return layer().borderColor; }
  void setBorderColor(std::optional<NSColor> color) {
    setWantsLayer(true);
    layer().borderColor = std::move(color);
  }
  double borderWidth() const { return layer().borderWidth; }
  void setBorderWidth(double width) {
    setWantsLayer(true);
    layer().borderWidth = width;
  }
  const std::shared_ptr<VLPigment>& pigment() const { return pigment_; }
  void setPigment(std::shared_ptr<VLPigment> pigment) { pigment_ = std::move(pigment); }
  // In a visible window, neither it nor a superview hidden.
  bool isVisableInWindow() const { return vl_isShowing(*this); }
  // The size the view's own constraints give it (its fitting size), for a
  // layout that pins it by a centre or one side; none unless it answers.
  virtual std::optional<NSSize> layoutFittingSize() const { return std::nullopt; }
  double height() const { return frame().size.height; }
  double width() const { return frame().size.width; }
  std::shared_ptr<NSObject> controller() const { return controller_.lock(); }
  void setController(std::weak_ptr<NSObject> controller) { controller_ = std::move(controller); }
  // Runs when the appearance the view draws in changes.
  void setViewEffectiveAppearanceDidChanged(std::function<void()> block) { appearanceDidChange_ = std::move(block); }
  void viewDidChangeEffectiveAppearance() {
    if (appearanceDidChange_) appearanceDidChange_();
  }
  // Runs after every change of the view's size.
  void setViewFrameSizeDidChanged(std::function<void()> block) { frameSizeDidChange_ = std::move(block); }

 protected:
  void resizeSubviewsWithOldSize(NSSize oldSize) override {
    NSView::resizeSubviewsWithOldSize(oldSize);
    if (frameSizeDidChange_) frameSizeDidChange_();
    controllerViewDidLayout();
  }

 public:
  // The controller whose view this is hears viewDidLayout.
  void controllerViewDidLayout();

 protected:
 private:
  std::function<void()> frameSizeDidChange_;
  std::function<void()> appearanceDidChange_;
  std::optional<NSColor> background_;
  std::shared_ptr<VLPigment> pigment_;
  bool flipped_ = false;
  bool ignoreEvent_ = false;
  bool acceptsFirstMouse_ = false;
  std::weak_ptr<NSObject> controller_;
};
