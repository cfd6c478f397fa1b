#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "AppKit/NSGeometry.h"

#include "AppKit/NSColor.h"

// Corner bits of a layer's corner mask.
enum CACornerMask : unsigned {
  kCALayerMinXMinYCorner = 1,
  kCALayerMaxXMinYCorner = 2,
  kCALayerMinXMaxYCorner = 4,
  kCALayerMaxXMaxYCorner = 8,
};

struct CAShapeLayer;

struct CALayer {
  std::optional<NSColor> backgroundColor;
  bool masksToBounds = false;
  double cornerRadius = 0;
  double borderWidth = 0;
  std::optional<NSColor> borderColor;
  // The corners cornerRadius rounds (CACornerMask bits); 0 for all four.
  unsigned maskedCorners = 0;
  // Shape sublayers, lowest first.
  std::vector<std::shared_ptr<CAShapeLayer>> sublayers;
  void insertSublayerAtIndex0(const std::shared_ptr<CAShapeLayer>& layer);
};

// A layer that strokes and fills a path; the path is a rounded rectangle
// kept as a record.
struct CAShapeLayer {
  NSRect frame;
  NSRect pathRect;
  double pathCornerRadius = 0;
  double lineWidth = 0;
  std::optional<NSColor> strokeColor, fillColor;
  unsigned autoresizingMask = 0;
  CALayer* superlayer = nullptr;
  void removeFromSuperlayer() {
    if (!superlayer) return;
    auto& list = superlayer->sublayers;
    for (auto it = list.begin(); it != list.end(); ++it)
      if (it->get() == this) {
        list.erase(it);
        break;
      }
    superlayer = nullptr;
  }
};

inline void CALayer::insertSublayerAtIndex0(const std::shared_ptr<CAShapeLayer>& layer) {
  if (!layer) return;
  layer->removeFromSuperlayer();
  sublayers.insert(sublayers.begin(), layer);
  layer->superlayer = this;
}

// The rectangle less the insets: x moves by the left inset, y by the bottom one.
inline NSRect NSRectInset(NSRect r, NSEdgeInsets e) {
  return {{r.origin.x + e.left, r.origin.y + e.bottom}, {r.size.width - e.left - e.right, r.size.height - e.top - e.bottom}};
}
