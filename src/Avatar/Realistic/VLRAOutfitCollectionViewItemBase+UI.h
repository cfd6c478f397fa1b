/*
 * Fills in the outfit tile: configUI lays the caption over the image container, and setModel
 * stores an entry and has updateUI copy its state to the views. updateUI finishes with the
 * download veil, which updatePreviewLoadingState can also refresh on its own when only that state
 * has changed. Names and positions for accessibility don't come from the entry; the caller hands
 * them to applyAccessibilityName.
 */
#pragma once

#include <cstdio>

#include "AppKit/NSTextField.h"
#include "Avatar/Realistic/VLRAOutfitCollectionViewItemBase.h"
#include "Foundation/VLThreadCheck.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLTypography.h"
#include "Starling/VLUtil.h"

// A null model is stored, but updateUI then returns at once and the tile stays drawn as it was.
template <class Model, class TileBase>
void VLRAOutfitCollectionViewItemBase<Model, TileBase>::setModel(std::shared_ptr<Model> model) {
  VL_CHECK_MAIN_THREAD();
  this->loadViewIfNeeded();
  model_ = std::move(model);
  updateUI();
}

template <class Model, class TileBase>
void VLRAOutfitCollectionViewItemBase<Model, TileBase>::configUI() {
  // The base goes first, since the caption is placed inside the container it brings.
  TileBase::configUI();
  const auto& container = this->imageContainerView();
  const auto& caption = usePhotoLabel();
  container->addSubview(caption);
  // Offsets grow to the right, so the right one is negative: a container 70 wide leaves the
  // caption 66.
  vl_makeConstraints(caption, [&](VLConstraintMaker& make) {
    make.left().equalTo(container).offset(kCaptionInset);
    make.right().equalTo(container).offset(-kCaptionInset);
    make.centerY().equalTo(container);
  });
}

template <class Model, class TileBase>
const std::shared_ptr<VLLabel>& VLRAOutfitCollectionViewItemBase<Model, TileBase>::usePhotoLabel() {
  // Built on first use and the same label from then on, so configUI and later updates share it.
  if (usePhotoLabel_) return usePhotoLabel_;
  auto caption = VLLabel::labelWithString(localizedString(kCaptionKey));
  caption->setTextColor(StarlingColor::vlWhiteColor());
  caption->setFont(fontWithTypograph(kCaptionTypograph, false));
  caption->setAlignment(1);
  // Wraps at words over at most three lines; text that still doesn't fit is cut on the last one.
  caption->setLineBreakMode(NSLineBreakByWordWrapping);
  caption->setMaximumNumberOfLines(kCaptionLines);
  caption->cell().truncatesLastVisibleLine = true;
  caption->setWraps(true);
  caption->setScrollable(false);
  caption->setHidden(true);
  usePhotoLabel_ = std::move(caption);
  return usePhotoLabel_;
}

template <class Model, class TileBase>
void VLRAOutfitCollectionViewItemBase<Model, TileBase>::updateUI() {
  if (!model_) return;
  this->setVLSelected(model_->isSelected());
  const auto& container = this->imageContainerView();
  // No thumbnail: the container draws its placeholder.
  container->setImage(model_->thumbnailImage());
  this->view()->setAccessibilityRoleDescription("");
  this->view()->setAccessibilityHelp("");
  container->setNeedsDisplay(true);
  // Set both ways on each update, because a tile given a new entry may still show the caption of
  // the last one.
  usePhotoLabel()->setHidden(model_->outfitType() != Model::kUsePhoto);
  updatePreviewLoadingState();
}

// The container's veil goes on over its layer once and then only hides and
// shows; its spinner leaves the container each time the veil goes.
template <class Model, class TileBase>
void VLRAOutfitCollectionViewItemBase<Model, TileBase>::updatePreviewLoadingState() {
  // Shows the flag as the model has it and doesn't ask the host, so the model must be refreshed
  // first. Without a model the veil goes.
  this->imageContainerView()->setShowDownload(model_ && model_->isPreviewDownloading());
}

template <class Model, class TileBase>
void VLRAOutfitCollectionViewItemBase<Model, TileBase>::applyAccessibilityName(const std::optional<std::string>& name,
                                                                               long index, long total, bool selected) {
  VL_CHECK_MAIN_THREAD();
  this->loadViewIfNeeded();
  // The tile reads as one element.
  this->imageContainerView()->setAccessibilityElement(false);
  usePhotoLabel()->setAccessibilityElement(false);
  this->backgroundView()->setAccessibilityElement(false);
  // Same setter as in updateUI, so whichever of the two ran last decides the frame.
  this->setVLSelected(selected);
  this->setVlAccessibilityValue(name.value_or(""));
  // Not localised.
  char position[64];
  // Index 2 and total 5 give "2 of 5". Two 64-bit numbers need at most 45 bytes with the
  // terminator, so 64 is enough.
  std::snprintf(position, sizeof position, "%ld of %ld", index, total);
  this->setVlAccessibilityPosition(position);
}
