#pragma once

#include <string>

#include "Starling/VLBaseView.h"

// The root view of an effects page. A press on it never drags the window,
// also in one that moves by its background. A printed view tree names the
// section the page shows and the search hit it highlights, read from the page.
class VLVirtualEffectsView : public VLBaseView {
 public:
  using VLBaseView::VLBaseView;
  bool mouseDownCanMoveWindow() const override { return false; }

 protected:
  std::string describeSelf() const override;
};
