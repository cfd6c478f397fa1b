/*
 * Builds the avatar banner's tile and keeps the bubble's arrow in step with the tile's width. The
 * constructor does all the work: it makes the root view, fills it, then hooks the view's size
 * change. That hook and relayoutArrow both end in placeArrow, which asks the manager for the tile
 * size and moves the arrow. One flag, set before anything is built, picks the views, the
 * identifier and the manager for the process, because a virtual call made from this constructor
 * would not reach the subclass.
 */
#include "VirtualEffects/View/VLVECollectionViewBannerItem.h"

#include "Foundation/VLClassName.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLImageView.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLUtil.h"
#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgr.h"

namespace {
constexpr double kIconLeft = 12, kIconSide = 20;
// Half the arrow's height of 8. In a tile 60 high the body takes the upper 52, whose middle lies 4
// above the tile's own.
constexpr double kAboveCentre = 4;  // the middle of the bubble's body, above its arrow
constexpr double kTitleGap = 8, kTitleRight = 128, kTitleHeight = 20;
constexpr NSSize kPictureSize{110, 44};
constexpr double kPictureRight = 8;
constexpr double kTileAspect = 1.0;

// The bubble's arrow over the second avatar tile of a row this wide.
void placeArrow(const std::weak_ptr<NSView>& weakView, const std::weak_ptr<VLVECollectionViewBannerView>& weakBubble,
                const std::shared_ptr<IVLVirtualEffectsMgrBase>& manager) {
  auto view = weakView.lock();
  auto bubble = weakBubble.lock();
  // With the view, the bubble or the manager gone, the arrow stays where it was.
  if (!view || !bubble || !manager) return;
  NSSize tile = manager->dynamicItemSizeWithMinItemWidth(VLVECollectionViewBannerItem::kMinTileWidth,
                                                         VLVECollectionViewBannerItem::kMaxTileWidth, kTileAspect,
                                                         view->frame().size.width);
  // One and a half tiles is the middle of the second: with tiles 56 wide and no gap between them,
  // it spans 56 to 112 and the arrow goes to 84.
  bubble->setArrowPosition(VLVECollectionViewBannerItem::kArrowTiles * tile.width);
}
}  // namespace

VLVECollectionViewBannerItem::VLVECollectionViewBannerItem(bool mainProcess) : mainProcess_(mainProcess) {
  loadView();
  viewDidLoad();
}

// Static, so the size hook can call it with a copied flag and needs no pointer to the tile.
std::shared_ptr<IVLVirtualEffectsMgrBase> VLVECollectionViewBannerItem::manager(bool mainProcess) {
  if (mainProcess) return VLRouterCenter::shared().singletonForProtocol<IVLSTVirtualEffectsMgr>();
  return VLRouterCenter::shared().singletonForProtocol<IVLVirtualEffectsMgr>();
}

void VLVECollectionViewBannerItem::loadView() {
  auto view = std::make_shared<VLBaseView>();
  // Set while constructing, where typeid still sees this base.
  view->setAccessibilityIdentifier(mainProcess_ ? VLClassName<VLSTVirtualEffectsCollectionViewBannerItem>
                                                : VLClassName<VLVECollectionViewBannerItem>);
  setView(std::move(view));
}

// The size hook lives on the tile's view, which may outlive the tile: it
// holds the view and the bubble weakly and asks the copy's manager afresh.
void VLVECollectionViewBannerItem::viewDidLoad() {
  // Must come first: the weak bubble below is taken from the member this sets. Taken earlier it
  // would be empty, and the hook would return without moving the arrow.
  setupUI();
  // The cast is unchecked and holds because loadView makes a VLBaseView; a different root class
  // there would break it.
  auto view = std::static_pointer_cast<VLBaseView>(this->view());
  std::weak_ptr<NSView> weakView = view;
  std::weak_ptr<VLVECollectionViewBannerView> weakBubble = bannerView_;
  bool main = mainProcess_;
  view->setViewFrameSizeDidChanged([weakView, weakBubble, main] { placeArrow(weakView, weakBubble, manager(main)); });
}

void VLVECollectionViewBannerItem::relayoutArrow() { placeArrow(view(), bannerView_, manager(mainProcess_)); }

void VLVECollectionViewBannerItem::setupUI() {
  const bool main = mainProcess_;
  bannerView_ = main ? std::make_shared<VLSTVirtualEffectsCollectionViewBannerView>()
                     : std::make_shared<VLVECollectionViewBannerView>();
  aikImageView_ = vl_imageViewWithImage(resourceSvgImage(kIcon));
  titleLabel_ = main ? VLVEGradientTextView::make<VLSTVirtualEffectsGradientTextView>() : VLVEGradientTextView::make();
  titleLabel_->setText(localizedString(kTitle));
  titleLabel_->setFont(NSFont::systemFontOfSize(kTitleFontSize, NSFontWeightSemibold));
  personIconImageView_ = vl_imageViewWithImage(resourceSvgImage(kPicture));

  const auto& root = view();
  // The bubble is added first so that it lies behind the icon, the title and the picture.
  for (const std::shared_ptr<NSView>& sub :
       {std::static_pointer_cast<NSView>(bannerView_), std::static_pointer_cast<NSView>(aikImageView_),
        std::static_pointer_cast<NSView>(titleLabel_), std::static_pointer_cast<NSView>(personIconImageView_)})
    root->addSubview(sub);
  vl_makeConstraints(bannerView_, [&](VLConstraintMaker& make) {
    make.top().equalTo(root);
    make.left().equalTo(root);
    make.bottom().equalTo(root);
    make.right().equalTo(root);
  });
  vl_makeConstraints(aikImageView_, [&](VLConstraintMaker& make) {
    make.left().equalTo(root).offset(kIconLeft);
    make.centerY().equalTo(root).offset(-kAboveCentre);
    make.width().equalTo(kIconSide);
    make.height().equalTo(kIconSide);
  });
  // The title takes the width left over. In a tile 400 wide it runs from 12 + 20 + 8 = 40 to 272,
  // and the picture from 282 to 392, so 10 stays free between them whatever the width.
  vl_makeConstraints(titleLabel_, [&](VLConstraintMaker& make) {
    make.left().equalTo(aikImageView_, NSLayoutConstraint::Attribute::Right).offset(kTitleGap);
    make.right().equalTo(root).offset(-kTitleRight);
    make.centerY().equalTo(root).offset(-kAboveCentre);
    make.height().equalTo(kTitleHeight);
  });
  vl_makeConstraints(personIconImageView_, [&](VLConstraintMaker& make) {
    make.right().equalTo(root).offset(-kPictureRight);
    make.centerY().equalTo(root).offset(-kAboveCentre);
    make.width().equalTo(kPictureSize.width);
    make.height().equalTo(kPictureSize.height);
  });
  // Screen readers skip the banner and everything in it.
  for (const auto& sub : root->subviews()) {
    // The loop covers the subviews present now, so a view added to the banner belongs above it.
    sub->setAccessibilityElement(false);
    sub->setAccessibilityHidden(true);
  }
  root->setAccessibilityElement(false);
  root->setAccessibilityHidden(true);
  root->setAccessibilityChildren({});
}
