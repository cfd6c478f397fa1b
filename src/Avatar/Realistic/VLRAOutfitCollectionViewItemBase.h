#pragma once

#include <memory>
#include <optional>
#include <string>

#include "AppKit/CALayer.h"
#include "AppKit/NSProgressIndicator.h"
#include "Starling/VLLabel.h"

// The 70 x 70 tile of the outfit strip: the entry's thumbnail rounded on a
// plate that carries the selection frame, the "Use Photo" caption on that
// entry alone, and a veil with a spinner while the garment's preview
// downloads. The plate, the container, their rounding, the hover view and
// the frame are the copy's effects tile (TileBase, which brings its
// container); the veil and spinner are the container's own. setModel is the
// one way the tile learns of its entry. Main thread only.
template <class Model, class TileBase>
class VLRAOutfitCollectionViewItemBase : public TileBase {
 public:
  static constexpr double kCaptionInset = 2;
  static constexpr int kCaptionTypograph = 6;
  static constexpr int kCaptionLines = 3;
  static constexpr const char* kCaptionKey = "LN_RA_Photo_Outfit_1107967";

  const std::shared_ptr<Model>& model() const { return model_; }
  void setModel(std::shared_ptr<Model> model);
  void updateUI() override;
  void updatePreviewLoadingState();
  // index counts from 1.
  void applyAccessibilityName(const std::optional<std::string>& name, long index, long total, bool selected);

  void configUI() override;
  const std::shared_ptr<VLLabel>& usePhotoLabel();
  const std::shared_ptr<CALayer>& previewMaskLayer() { return this->imageContainerView()->maskLayer(); }
  const std::shared_ptr<NSProgressIndicator>& previewSpinner() {
    return this->imageContainerView()->progressIndicator();
  }

 private:
  std::shared_ptr<Model> model_;
  std::shared_ptr<VLLabel> usePhotoLabel_;
};
