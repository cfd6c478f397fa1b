/*
 * Adds a named layer over NSScrollView, inheriting its constructors and behaviour unchanged.
 */
#pragma once

#include "AppKit/NSScrollView.h"

class VLScrollView : public NSScrollView {
 public:
  using NSScrollView::NSScrollView;
};
