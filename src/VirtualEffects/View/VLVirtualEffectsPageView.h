#pragma once

#include <string>

#include "Starling/VLBaseView.h"

// The root view of an effects page. A printed view tree names the section
// the page shows and the search hit it highlights, read from the page.
class VLVirtualEffectsPageView : public VLBaseView {
 public:
  using VLBaseView::VLBaseView;

 protected:
  std::string describeSelf() const override;
};
