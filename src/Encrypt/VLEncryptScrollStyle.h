#pragma once

#include "AppKit/NSScrollView.h"

// The encryption windows' and panels' scroll areas: a vertical overlay
// scroller of the mini size that hides when not needed, no horizontal
// bounce, the focus ring outside, growing with its superview.
inline void VLEncryptApplyScrollStyle(NSScrollView& scroll) {
  scroll.setHasVerticalScroller(true);
  scroll.setHasHorizontalScroller(false);
  scroll.setAutohidesScrollers(true);
  scroll.setScrollerStyle(NSScrollerStyleOverlay);
  scroll.setVerticalScrollerControlSize(NSControlSizeMini);
  scroll.setHorizontalScrollElasticity(NSScrollElasticityNone);
  scroll.setFocusRingType(NSFocusRingTypeExterior);
  scroll.setAutoresizingMask(NSViewWidthSizable | NSViewHeightSizable);
  scroll.setDrawsBackground(true);
}
