#pragma once

#include <memory>

#include "AppKit/NSGeometry.h"
#include "Foundation/NSObject.h"
#include "Starling/VLContentCollectionView.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgr.h"
#include "VirtualEffects/Model/VLVirtualEffectsSection.h"

// The page's scenes: 1 the Settings tab, 2 the stand-alone window, 3 a host page.
using VLVirtualEffectsScene = long;

// The base of every section of the Background & Effects page. Manager is the
// router protocol of the process's effects manager, asked for grid sizes.
template <class Manager>
class VLVirtualEffectsCollectionViewModelBase : public NSObject, public VLVirtualEffectsSection {
 public:
  explicit VLVirtualEffectsCollectionViewModelBase(const std::shared_ptr<VLContentCollectionView>& collectionView)
      : collectionView_(collectionView) {}

  bool enable() override { return enable_; }

  std::shared_ptr<VLContentCollectionView> collectionView() const { return collectionView_.lock(); }
  VLVirtualEffectsScene scene() const { return scene_; }
  void setScene(VLVirtualEffectsScene scene) { scene_ = scene; }

  // The row's usable width: the view's width less the section insets; not clamped.
  double contentWidth() const {
    auto view = collectionView();
    if (!view) return 0;
    auto layout = view->flowLayout();
    NSEdgeInsets inset = layout ? layout->sectionInset() : NSEdgeInsets{};
    return view->frame().size.width - inset.left - inset.right;
  }

  NSSize dynamicItemSize(double minItemWidth, double maxItemWidth) {
    return dynamicItemSize(minItemWidth, maxItemWidth, 1.0);
  }
  NSSize dynamicItemSize(double minItemWidth, double maxItemWidth, double aspectRatio) {
    auto manager = VLRouterCenter::shared().singletonForProtocol<Manager>();
    if (!manager) return {};
    return manager->dynamicItemSizeWithMinItemWidth(minItemWidth, maxItemWidth, aspectRatio, contentWidth());
  }

 private:
  std::weak_ptr<VLContentCollectionView> collectionView_;
  VLVirtualEffectsScene scene_ = 0;
  bool enable_ = false;  // never written here: sections answer for themselves
};

// The meeting process's section base.
// Made once, in the packs' .cpp.
extern template class VLVirtualEffectsCollectionViewModelBase<IVLVirtualEffectsMgr>;
extern template class VLVirtualEffectsCollectionViewModelBase<IVLSTVirtualEffectsMgr>;

class VLVECollectionViewModel : public VLVirtualEffectsCollectionViewModelBase<IVLVirtualEffectsMgr> {
 public:
  using VLVirtualEffectsCollectionViewModelBase::VLVirtualEffectsCollectionViewModelBase;
};
// The main process's section base.
class VLSTVirtualEffectsCollectionViewModel : public VLVirtualEffectsCollectionViewModelBase<IVLSTVirtualEffectsMgr> {
 public:
  using VLVirtualEffectsCollectionViewModelBase::VLVirtualEffectsCollectionViewModelBase;
};
