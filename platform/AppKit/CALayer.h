#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AppKit/CABasicAnimation.h"
#include "AppKit/NSGeometry.h"

#include "AppKit/NSColor.h"
#include "AppKit/NSFont.h"

class NSImage;

// How a layer's contents sit in its bounds.
inline constexpr const char* kCAGravityCenter = "center";
inline constexpr const char* kCAGravityResize = "resize";
inline constexpr const char* kCAGravityResizeAspectFill = "resizeAspectFill";
inline constexpr const char* kCAGravityBottomLeft = "bottomLeft";

// Corner bits of a layer's corner mask.
enum CACornerMask : unsigned {
  kCALayerMinXMinYCorner = 1,
  kCALayerMaxXMinYCorner = 2,
  kCALayerMinXMaxYCorner = 4,
  kCALayerMaxXMaxYCorner = 8,
};

// A rounded-rectangle path, kept as its rectangle and corner radii.
struct CGPath {
  NSRect rect;
  double cornerWidth = 0, cornerHeight = 0;
  bool operator==(const CGPath&) const = default;
};
inline std::shared_ptr<const CGPath> CGPathCreateWithRoundedRect(NSRect rect, double cornerWidth, double cornerHeight) {
  return std::make_shared<const CGPath>(CGPath{rect, cornerWidth, cornerHeight});
}

// Implicit animations: changes made while a transaction disables actions
// take effect at once. Transactions nest; the innermost setting holds.
class CATransaction {
 public:
  static void begin();
  static void commit();
  static void setDisableActions(bool on);
  static bool disableActions();
};

// A layer as a record: what code set on it. Geometry set through the
// setters remembers whether actions were off at the time (drawn at once,
// not animated).
struct CALayer {
  virtual ~CALayer() = default;
  std::optional<NSColor> backgroundColor;
  bool masksToBounds = false;
  double cornerRadius = 0;
  double borderWidth = 0;
  std::optional<NSColor> borderColor;
  // The corners cornerRadius rounds (CACornerMask bits); 0 for all four.
  unsigned maskedCorners = 0;
  bool hidden = false;
  NSRect frame;
  unsigned autoresizingMask = 0;
  // Sublayers, lowest first.
  std::vector<std::shared_ptr<CALayer>> sublayers;
  CALayer* superlayer = nullptr;
  // Only what the mask covers shows.
  std::shared_ptr<CALayer> mask;
  double contentsScale = 1;
  // The point of the bounds (unit square) the position names, and where
  // that point sits in the superlayer, as code set it.
  NSPoint anchorPoint{0.5, 0.5};
  NSPoint position;
  double opacity = 1;
  // Whether the latest change through a setter happened with actions off.
  bool lastChangeWithoutActions = false;
  // The image the layer shows, the object itself, placed by the gravity at
  // its scale.
  std::shared_ptr<NSImage> contents;
  std::string contentsGravity = kCAGravityResize;

  void setFrame(NSRect value) {
    frame = value;
    noteChange();
  }
  void insertSublayerAtIndex(const std::shared_ptr<CALayer>& layer, std::size_t index);
  void insertSublayerAtIndex0(const std::shared_ptr<CALayer>& layer) { insertSublayerAtIndex(layer, 0); }
  void addSublayer(const std::shared_ptr<CALayer>& layer) { insertSublayerAtIndex(layer, sublayers.size()); }
  void removeFromSuperlayer();
  // The animations the layer runs, by key; a second add under a key
  // replaces the first. Headless, they are only kept.
  void addAnimation(std::shared_ptr<CAAnimation> animation, const std::string& key) {
    removeAnimationForKey(key);
    if (animation) animations_.push_back({key, std::move(animation)});
  }
  void removeAnimationForKey(const std::string& key) {
    for (auto it = animations_.begin(); it != animations_.end(); ++it)
      if (it->first == key) {
        animations_.erase(it);
        return;
      }
  }
  std::shared_ptr<CAAnimation> animationForKey(const std::string& key) const {
    for (const auto& [name, animation] : animations_)
      if (name == key) return animation;
    return nullptr;
  }
  std::vector<std::string> animationKeys() const {
    std::vector<std::string> keys;
    for (const auto& entry : animations_) keys.push_back(entry.first);
    return keys;
  }

 protected:
  void noteChange() { lastChangeWithoutActions = CATransaction::disableActions(); }

 private:
  std::vector<std::pair<std::string, std::shared_ptr<CAAnimation>>> animations_;
};

// A layer that strokes and fills a path; the rounded rectangle is kept as a
// record, either as its rectangle and radius or as a path.
struct CAShapeLayer : CALayer {
  NSRect pathRect;
  double pathCornerRadius = 0;
  std::shared_ptr<const CGPath> path;
  double lineWidth = 0;
  std::optional<NSColor> strokeColor, fillColor;
  void setPath(std::shared_ptr<const CGPath> value) {
    path = std::move(value);
    noteChange();
  }
  void setLineWidth(double value) {
    lineWidth = value;
    noteChange();
  }
};

// A linear gradient over the layer's unit square: colours in order, their
// stops (none: spread evenly), and the start and end points.
struct CAGradientLayer : CALayer {
  std::vector<NSColor> colors;
  std::optional<std::vector<double>> locations;
  NSPoint startPoint{0.5, 0};
  NSPoint endPoint{0.5, 1};
};

// One line of text; as a mask only the glyphs' coverage counts.
struct CATextLayer : CALayer {
  std::string string;
  std::string fontName;
  double fontSize = 36;
  std::optional<NSColor> foregroundColor;
  std::string alignmentMode = "natural";
};

inline void CALayer::insertSublayerAtIndex(const std::shared_ptr<CALayer>& layer, std::size_t index) {
  if (!layer || layer.get() == this) return;
  layer->removeFromSuperlayer();
  if (index > sublayers.size()) index = sublayers.size();
  sublayers.insert(sublayers.begin() + static_cast<std::ptrdiff_t>(index), layer);
  layer->superlayer = this;
}

inline void CALayer::removeFromSuperlayer() {
  if (!superlayer) return;
  auto& list = superlayer->sublayers;
  for (auto it = list.begin(); it != list.end(); ++it)
    if (it->get() == this) {
      list.erase(it);
      break;
    }
  superlayer = nullptr;
}

// The rectangle less the insets: x moves by the left inset, y by the bottom one.
inline NSRect NSRectInset(NSRect r, NSEdgeInsets e) {
  return {{r.origin.x + e.left, r.origin.y + e.bottom},
          {r.size.width - e.left - e.right, r.size.height - e.top - e.bottom}};
}
