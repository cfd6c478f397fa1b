/*
 * Keeps a row of outfits, one current choice, and a preview and create button that follow that
 * choice. Reloads, selections and finished downloads lead to updatePreviewImage, which picks a
 * picture and shows or hides the loading veil; both veil methods then work out again whether the
 * button is enabled. Host events are handed to the main thread before they touch this state. The
 * step is registered for them only between appearing and disappearing, and the reload at each
 * appearance catches up on what changed meanwhile. Views are built on first read, so their getters
 * work in any order.
 */
#pragma once

#include <algorithm>
#include <cstdio>

#include "AppKit/NSAppearance.h"
#include "AppKit/NSCollectionViewFlowLayout.h"
#include "Avatar/Realistic/VLRAChooseOutfitViewControllerBase.h"
#include "Avatar/Realistic/VLRAEventHook.h"
#include "Avatar/Realistic/VLRAPreviewVeil.h"
#include "Avatar/Realistic/VLRAStepButton.h"
#include "Avatar/VLRealisticAvatarLog.h"
#include "Dispatch/Dispatch.h"
#include "Foundation/NSNotificationCenter.h"
#include "Foundation/VLClassName.h"
#include "Foundation/VLThreadCheck.h"
#include "Starling/NSImage+VLThumbnail.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLUtil.h"

template <class Copy>
VLRAChooseOutfitViewControllerBase<Copy>::~VLRAChooseOutfitViewControllerBase() {
  // The scroller-style observer is added once in viewDidLoad and lasts as long as the controller,
  // unlike the event registration, which ends at each disappearance.
  NSNotificationCenter::defaultCenter().removeObserver(this);
}

template <class Copy>
void VLRAChooseOutfitViewControllerBase<Copy>::log(const char* selector, const std::string& message, int line) {
  VLRealisticAvatarLog(VLClassName<Self>, selector, message, line);
}

template <class Copy>
void VLRAChooseOutfitViewControllerBase<Copy>::viewDidLoad() {
  VLBaseViewController::viewDidLoad();
  setupUI();
  // The notification block holds the step weakly; a strong capture would keep it alive through the
  // centre, and the destructor that removes the observer would not run.
  std::weak_ptr<VLRAChooseOutfitViewControllerBase> weak = this->weakSelf(this);
  NSNotificationCenter::defaultCenter().addObserver(this, NSPreferredScrollerStyleDidChangeNotification, nullptr,
                                                    [weak](const NSNotification&) {
                                                      if (auto self = weak.lock()) self->scrollerStyleChanged();
                                                    });
}

template <class Copy>
void VLRAChooseOutfitViewControllerBase<Copy>::viewWillAppear() {
  VL_CHECK_MAIN_THREAD();
  VLBaseViewController::viewWillAppear();
  // Registration comes before the reload, so an element update that arrives after the row has been
  // read is not missed.
  VLRouterCenter::shared().registerTartget<EventProtocol>(this->strongSelf(this));
  reloadData();
}

template <class Copy>
void VLRAChooseOutfitViewControllerBase<Copy>::viewWillDisappear() {
  VL_CHECK_MAIN_THREAD();
  VLBaseViewController::viewWillDisappear();
  VLRouterCenter::shared().unregisterTartget<EventProtocol>(this);
}

// Views, each made on its first read and kept.

template <class Copy>
const std::shared_ptr<NSImageView>& VLRAChooseOutfitViewControllerBase<Copy>::previewImageView() {
  if (!previewImageView_) {
    previewImageView_ = std::make_shared<NSImageView>();
    previewImageView_->setImageScaling(NSImageScaleProportionallyUpOrDown);
    // The view needs its layer before the radius and mask are set, and without the mask the
    // picture would keep square corners.
    previewImageView_->setWantsLayer(true);
    previewImageView_->layer().cornerRadius = kPreviewRadius;
    previewImageView_->layer().masksToBounds = true;
    previewImageView_->setAccessibilityRole("");
  }
  return previewImageView_;
}

template <class Copy>
const std::shared_ptr<NSVisualEffectView>& VLRAChooseOutfitViewControllerBase<Copy>::previewOverlayView() {
  if (!previewOverlayView_) {
    previewOverlayView_ = VLRAMakePreviewVeil();
    previewOverlayView_->setAccessibilityRole("");
  }
  return previewOverlayView_;
}

template <class Copy>
const std::shared_ptr<NSProgressIndicator>& VLRAChooseOutfitViewControllerBase<Copy>::previewLoadingSpinner() {
  if (!previewLoadingSpinner_) {
    previewLoadingSpinner_ = VLRAMakeVeilSpinner();
  }
  return previewLoadingSpinner_;
}

template <class Copy>
const std::shared_ptr<VLContentCollectionView>& VLRAChooseOutfitViewControllerBase<Copy>::collectionView() {
  if (!collectionView_) {
    auto layout = std::make_shared<NSCollectionViewFlowLayout>();
    layout->setScrollDirection(NSCollectionViewScrollDirectionHorizontal);
    layout->setItemSize({kTileSide, kTileSide});
    layout->setMinimumLineSpacing(kTileSpacing);
    layout->setMinimumInteritemSpacing(kTileSpacing);
    // The insets above and below a tile fill the strip exactly: 12 + 70 + 12 is the 94 points of
    // kStripHeight.
    layout->setSectionInset({kStripInset, 0, kStripInset, 0});
    auto strip = std::make_shared<VLContentCollectionView>();
    strip->setCollectionViewLayout(layout);
    // The strip belongs to this controller, so it gets weak references back; strong ones would
    // form a cycle.
    auto self = this->strongSelf(this);
    strip->setDataSource(std::weak_ptr<NSCollectionViewDataSource>(self));
    strip->setVlDelegate(std::weak_ptr<VLContentCollectionViewDelegate>(self));
    strip->setSelectable(true);
    strip->setVlBackgroundColor(NSColor::clearColor());
    strip->setBackgroundColors({NSColor::clearColor()});
    // Not localised.
    strip->setAccessibilityLabel(kStripLabel);
    // The tile class is registered under its own name, and the item method must ask for that same
    // identifier to get a tile.
    strip->registerClassForItemWithIdentifier(VLClassName<typename Copy::OutfitTile>,
                                              VLClassName<typename Copy::OutfitTile>);
    collectionView_ = std::move(strip);
  }
  return collectionView_;
}

template <class Copy>
const std::shared_ptr<NSScrollView>& VLRAChooseOutfitViewControllerBase<Copy>::scrollView() {
  if (!scrollView_) {
    scrollView_ = std::make_shared<NSScrollView>();
    scrollView_->setHasHorizontalScroller(true);
    scrollView_->setHasVerticalScroller(false);
    scrollView_->setHorizontalScrollElasticity(NSScrollElasticityAutomatic);
    scrollView_->setVerticalScrollElasticity(NSScrollElasticityNone);
    scrollView_->setDrawsBackground(false);
    scrollView_->contentView()->setDrawsBackground(false);
    scrollView_->setDocumentView(collectionView());
  }
  return scrollView_;
}

template <class Copy>
const std::shared_ptr<VLButton>& VLRAChooseOutfitViewControllerBase<Copy>::createAvatarButton() {
  if (!createAvatarButton_) {
    createAvatarButton_ = VLRAStepButton(this, kCreateColorStyle, kCreateKey, VLRAStepButtonLabel::Title,
                                         &VLRAChooseOutfitViewControllerBase::onCreateAvatarButtonClicked);
    // The button starts disabled and stays so until updateCreateAvatarButtonEnabled finds a
    // preview with a file id.
    createAvatarButton_->setEnabled(false);
  }
  return createAvatarButton_;
}

template <class Copy>
void VLRAChooseOutfitViewControllerBase<Copy>::setupUI() {
  auto root = this->view();
  root->addSubview(previewImageView());
  root->addSubview(scrollView());
  root->addSubview(createAvatarButton());
  // Constraints relate these views to the root and to one another, so all of them must be in the
  // hierarchy first. The veil and spinner are not added here; showPreviewLoading passes them on
  // when a wait begins.
  layoutViews();
}

template <class Copy>
void VLRAChooseOutfitViewControllerBase<Copy>::layoutViews() {
  using Attribute = NSLayoutConstraint::Attribute;
  auto root = this->view();
  const auto& preview = previewImageView();
  // For a root 640 points wide the preview is 640 - 84 = 556 wide. Its height is 640 * 0.5625 -
  // 47.25 = 312.75, which is also 556 * 0.5625.
  vl_makeConstraints(preview, [&](VLConstraintMaker& make) {
    make.top().equalTo(root);
    make.left().equalTo(root).offset(kPreviewInset);
    make.right().equalTo(root).offset(-kPreviewInset);
    // 16:9 of the preview's own width, the view's less both insets.
    make.height()
        .equalTo(root, Attribute::Width)
        .multipliedBy(kPreviewAspect)
        .offset(-2 * kPreviewInset * kPreviewAspect);
  });
  vl_makeConstraints(scrollView(), [&](VLConstraintMaker& make) {
    make.left().equalTo(preview);
    make.right().equalTo(preview);
    make.top().equalTo(preview, Attribute::Bottom).offset(kStripGap);
    make.height().equalTo(kStripHeight);
  });
  vl_makeConstraints(createAvatarButton(), [&](VLConstraintMaker& make) {
    make.top().equalTo(scrollView(), Attribute::Bottom).offset(kButtonGap);
    make.right().equalTo(root).offset(-kButtonGap);
    make.height().equalTo(kButtonHeight);
    // Tying the bottom as well closes the column, so the root's height follows from its width:
    // preview height + 12 + 94 + 24 + 32 + 24. At a width of 640 that is 312.75 + 186 = 498.75.
    make.bottom().equalTo(root).offset(-kButtonGap);
  });
}

// The row starts again from "Use Photo", in the host's index order (the
// elements' own order is not used); null records are skipped.
template <class Copy>
void VLRAChooseOutfitViewControllerBase<Copy>::reloadData() {
  VL_CHECK_MAIN_THREAD();
  dataSource_.clear();
  // The row's first entry and the current choice are the same object, so a selection flag changed
  // through one is seen through the other.
  selectedOutfitModel_ = Model::usePhotoModel();
  dataSource_.push_back(selectedOutfitModel_);
  auto& facade = Copy::backend();
  // A negative count from the host is treated as an empty category, leaving only the photo entry.
  const auto count = std::max<std::int64_t>(0, facade.getElementsCountOfCategory(kGarmentCategory));
  for (std::int64_t i = 0; i < count; ++i) {
    const auto* record = facade.getElementByCategoryAndIndex(kGarmentCategory, i);
    // Skipped records close up the row, so a tile's position does not give the host's index. With
    // three records and the second null, the row is photo, record 0, record 2, and record 2 sits
    // at item 2.
    if (!record) continue;
    if (auto model = Copy::outfitModelFromRecord(record)) dataSource_.push_back(std::move(model));
  }
  // The strip asks dataSource_ for its count and tiles, so it is reloaded only once the vector is
  // complete.
  collectionView()->reloadData();
  updatePreviewImage();
}

template <class Copy>
void VLRAChooseOutfitViewControllerBase<Copy>::showImage(std::shared_ptr<NSImage> image) {
  previewImageView()->setImage(std::move(image));
  // Clears the colour left by showBlack, which would otherwise stay visible around a picture that
  // does not fill the view. A null image is accepted and leaves the preview empty.
  previewImageView()->layer().backgroundColor.reset();
}

template <class Copy>
void VLRAChooseOutfitViewControllerBase<Copy>::showBlack() {
  previewImageView()->setImage(nullptr);
  previewImageView()->layer().backgroundColor = StarlingColor::vlBlackColor();
}

// Picture files are read afresh each time, through the checked reader, and
// decoded at once: one whose pixels do not decode counts as unreadable.
template <class Copy>
void VLRAChooseOutfitViewControllerBase<Copy>::updatePreviewImage() {
  VL_CHECK_MAIN_THREAD();
  const auto& choice = selectedOutfitModel_;
  // With no choice made yet, the uploaded photo stands in, and the button stays disabled because
  // it needs a choice.
  if (!choice) {
    showImage(uploadPhoto_);
    hidePreviewLoading();
    return;
  }
  if (choice->outfitType() == Model::kUsePhoto) {
    auto config = Copy::backend().defaultPreview();
    if (!config.previewImagePath.empty()) {
      // A file that is named but does not decode falls through to the same fallback as an empty
      // path.
      if (auto image = vl_decodedImageWithContentsOfURL(config.previewImagePath)) {
        showImage(std::move(image));
        hidePreviewLoading();
        return;
      }
    }
    // The fallback depends on the style: style 1 waits under the veil for
    // onPhotorealisticAvatarPreviewStyleDownloaded to call this method again, while any other
    // style shows the uploaded photo at once.
    if (avatarStyle_ == kStylized) {
      // The host's default style preview is on its way.
      showBlack();
      showPreviewLoading();
    } else {
      showImage(uploadPhoto_);
      hidePreviewLoading();
    }
    return;
  }
  // An outfit that is neither the photo nor a garment leaves the picture, veil and button as they
  // were.
  if (choice->outfitType() != Model::kGarment) return;
  if (choice->isPreviewDownloaded() && choice->previewImagePath()) {
    auto image = vl_decodedImageWithContentsOfURL(*choice->previewImagePath());
    // A downloaded picture that cannot be decoded gives black without a veil, since no further
    // download is being waited for.
    image ? showImage(std::move(image)) : showBlack();
    hidePreviewLoading();
  } else if (choice->isPreviewDownloading()) {
    // The picture shown before stays under the veil.
    showPreviewLoading();
  } else {
    // The preview is neither present nor on its way, so the previous outfit's picture is cleared
    // rather than left to pass for this one.
    showBlack();
    hidePreviewLoading();
  }
}

template <class Copy>
void VLRAChooseOutfitViewControllerBase<Copy>::showPreviewLoading() {
  VLRAShowPreviewVeil(this->view(), previewImageView(), previewOverlayView(), previewLoadingSpinner());
  // Runs after the veil call because the button's state is read from whether the spinner is in a
  // view; hidePreviewLoading keeps the same order.
  updateCreateAvatarButtonEnabled();
}

template <class Copy>
void VLRAChooseOutfitViewControllerBase<Copy>::hidePreviewLoading() {
  VLRAHidePreviewVeil(previewOverlayView(), previewLoadingSpinner());
  updateCreateAvatarButtonEnabled();
}

// The configuration chosen here is the one the flow generates from.
template <class Copy>
void VLRAChooseOutfitViewControllerBase<Copy>::updateCreateAvatarButtonEnabled() {
  VL_CHECK_MAIN_THREAD();
  const auto& choice = selectedOutfitModel_;
  const auto& button = createAvatarButton();
  // The spinner's superview serves as the loading flag, so there is no separate boolean to keep in
  // step. A spinner made by this very read has no superview and counts as not loading.
  if (!choice || previewLoadingSpinner()->superview()) {
    button->setEnabled(false);
    return;
  }
  const auto& element = choice->element();
  // A garment is looked up by its own id; the photo entry, and a garment without an element or id,
  // use the default preview's configuration.
  auto config = choice->outfitType() == Model::kGarment && element && element->elementId()
                    ? Copy::backend().getGarmentPreviewConfig(element->elementId()->hostId())
                    : Copy::backend().defaultPreview();
  // Only the file id counts, not the picture: a garment shown as black because its file did not
  // decode can still be confirmed if its configuration has an id.
  button->setEnabled(!config.fileId.empty());
}

template <class Copy>
void VLRAChooseOutfitViewControllerBase<Copy>::onCreateAvatarButtonClicked() {
  VL_CHECK_MAIN_THREAD();
  // A copy of the pointer, not a reference, so the model survives if the delegate's work leads to
  // a reload that replaces selectedOutfitModel_.
  const auto choice = selectedOutfitModel_;
  if (!choice) return;
  const auto& element = choice->element();
  // This name goes only to the log, where an unnamed garment also appears as "Use Photo"; the
  // delegate receives the model itself.
  auto name = element && element->name() ? *element->name() : std::string(kUsePhotoName);
  log("onCreateAvatarButtonClicked:",
      "Confirmed outfit type=" + std::to_string(static_cast<long>(choice->outfitType())) + ", name=" + name, __LINE__);
  if (auto delegate = delegate_.lock()) delegate->chooseOutfitViewControllerDidConfirmWithOutfitModel(choice);
}

// Only while shown, later on the main queue and holding the step weakly:
// the row's scroller is drawn again in the new style.
template <class Copy>
void VLRAChooseOutfitViewControllerBase<Copy>::scrollerStyleChanged() {
  VL_CHECK_MAIN_THREAD();
  auto root = std::dynamic_pointer_cast<VLBaseView>(this->view());
  // A hidden step needs no redraw, and a root that is not a VLBaseView is treated as hidden.
  if (!root || !root->isVisableInWindow()) return;
  std::weak_ptr<VLRAChooseOutfitViewControllerBase> weak = this->weakSelf(this);
  dispatch_async(dispatch_get_main_queue(), [weak] {
    // The step may be destroyed between queuing and running, so the weak reference is locked again
    // here.
    auto self = weak.lock();
    if (!self) return;
    const auto& scroll = self->scrollView();
    auto clip = scroll->contentView();
    auto origin = clip->bounds().origin;
    // An offset of 100 becomes 101 and stays there; the call after it makes the scroll view bring
    // its scroller into line with the clip view.
    clip->scrollToPoint({origin.x + kNudge, origin.y});
    scroll->reflectScrolledClipView(clip);
  });
}

template <class Copy>
bool VLRAChooseOutfitViewControllerBase<Copy>::hasIndex(const NSIndexPath& indexPath) const {
  // The size is cast to signed because comparing a negative item with an unsigned size would turn
  // it into a huge number.
  return indexPath.item >= 0 && indexPath.item < static_cast<std::int64_t>(dataSource_.size());
}

template <class Copy>
std::int64_t VLRAChooseOutfitViewControllerBase<Copy>::collectionViewNumberOfItemsInSection(NSCollectionView& view,
                                                                                            std::int64_t section) {
  (void)view, (void)section;
  return static_cast<std::int64_t>(dataSource_.size());
}

template <class Copy>
std::shared_ptr<NSCollectionViewItem>
VLRAChooseOutfitViewControllerBase<Copy>::collectionViewItemForRepresentedObjectAtIndexPath(
    NSCollectionView& view, const NSIndexPath& indexPath) {
  auto tile = view.makeItemWithIdentifier<Tile>(VLClassName<typename Copy::OutfitTile>, indexPath);
  // The strip must be given an item even for an index the row no longer has, so such a tile is
  // returned without a model.
  if (!hasIndex(indexPath)) return tile;
  const auto& model = dataSource_[static_cast<std::size_t>(indexPath.item)];
  tile->setModel(model);
  std::string name = localizedString(kUsePhotoKey);
  if (model->outfitType() != Model::kUsePhoto) {
    const auto& element = model->element();
    // A garment without a name gets an empty one here, not the photo entry's label, so the two are
    // not announced alike.
    name = element && element->name() ? *element->name() : std::string();
  }
  // Positions are counted from 1 for accessibility: item 0 in a row of four is passed as 1 and 4.
  tile->applyAccessibilityName(name, static_cast<long>(indexPath.item) + 1, static_cast<long>(dataSource_.size()),
                               model->isSelected());
  return tile;
}

// Selecting is always allowed, deselecting never.
template <class Copy>
bool VLRAChooseOutfitViewControllerBase<Copy>::collectionViewShouldChangeVLSelect(VLContentCollectionView& view,
                                                                                  bool select,
                                                                                  const NSIndexPath& indexPath) {
  (void)view, (void)indexPath;
  return select;
}

template <class Copy>
void VLRAChooseOutfitViewControllerBase<Copy>::collectionViewChangeVLSelected(VLContentCollectionView& view,
                                                                              bool selected,
                                                                              const NSIndexPath& indexPath) {
  VL_CHECK_MAIN_THREAD();
  (void)view;
  // Deselection reports are ignored, so the current choice changes only when another valid tile is
  // selected.
  if (!selected || !hasIndex(indexPath)) return;
  // Clearing comes before setting so that choosing the current tile again works: both lines then
  // touch the same model, which ends up selected. In the opposite order it would end up
  // unselected.
  if (selectedOutfitModel_) selectedOutfitModel_->setIsSelected(false);
  selectedOutfitModel_ = dataSource_[static_cast<std::size_t>(indexPath.item)];
  selectedOutfitModel_->setIsSelected(true);
  // The download is requested before the reload and preview update, so both read the garment's
  // state after the request.
  if (selectedOutfitModel_->outfitType() == Model::kGarment) selectedOutfitModel_->downloadPreviewIfNeeded();
  collectionView()->reloadData();
  updatePreviewImage();
}

// Process events: a meeting's host may post from a thread of its own.

template <class Copy>
void VLRAChooseOutfitViewControllerBase<Copy>::onPhotorealisticAvatarElementDataBaseUpdated() {
  VLRADeliverOnMain<EventProtocol>(*this, [](auto& self) {
    self.log("onPhotorealisticAvatarElementDataBaseUpdated", "Avatar element database updated, reloading data",
             __LINE__);
    self.reloadData();
  });
}

template <class Copy>
void VLRAChooseOutfitViewControllerBase<Copy>::onPhotorealisticAvatarPreviewStyleDownloaded(std::uint32_t result) {
  VLRADeliverOnMain<EventProtocol>(*this, [result](auto& self) {
    self.log("onPhotorealisticAvatarPreviewStyleDownloaded:",
             "Preview style downloaded, result=" + std::to_string(result), __LINE__);
    // Other results are only logged; the preview is read again only when the style has arrived.
    if (result == kStyleDownloaded) self.updatePreviewImage();
  });
}

template <class Copy>
void VLRAChooseOutfitViewControllerBase<Copy>::onUploadPhotorealisticAvatarPhoto(bool success) {
  VLRADeliverOnMain<EventProtocol>(*this, [success](auto& self) {
    self.log("onUploadPhotorealisticAvatarPhoto:", "Photo upload completed, success=" + std::to_string(success ? 1 : 0),
             __LINE__);
    // The success flag is only logged. Whether the button is enabled is worked out from the host's
    // current configuration, as everywhere else.
    self.updateCreateAvatarButtonEnabled();
  });
}

// The first garment with the id is refreshed whatever the result: the
// host's answers decide its state.
template <class Copy>
void VLRAChooseOutfitViewControllerBase<Copy>::onPhotorealisticAvatarPreviewGarmentDownloaded(
    std::uint32_t result, const velt_data::Custom3DAvatarElementId& elementID) {
  // The id is copied into the block because the caller's reference may no longer be valid when the
  // block runs on the main thread.
  VLRADeliverOnMain<EventProtocol>(*this, [result, id = elementID](auto& self) {
    self.log("onPhotorealisticAvatarPreviewGarmentDownloaded:elementId:",
             "Garment preview downloaded, result=" + std::to_string(result) + ", type=" + std::to_string(id.type) +
                 ", index=" + std::to_string(id.index),
             __LINE__);
    // Both parts of the id must match: type 2 with index 5 is a different garment from type 3 with
    // index 5. Entries without an element or id never match.
    auto isThis = [&](const std::shared_ptr<Model>& model) {
      if (!model || model->outfitType() != Model::kGarment || !model->element()) return false;
      const auto& entryId = model->element()->elementId();
      return entryId && entryId->type() == id.type && entryId->index() == id.index;
    };
    auto it = std::find_if(self.dataSource_.begin(), self.dataSource_.end(), isThis);
    // A reload may have dropped the garment since its download was requested, and then there is
    // nothing to refresh.
    if (it == self.dataSource_.end()) return;
    (*it)->refreshPreviewStatus();
    self.collectionView()->reloadData();
    // The large preview is redrawn only when the finished garment is the chosen one, so downloads
    // for other tiles leave it and its veil alone.
    if (isThis(self.selectedOutfitModel_)) self.updatePreviewImage();
  });
}
