#pragma once

#include <memory>
#include <vector>

#include "Starling/VLContentCollectionView.h"
#include "VirtualEffects/Model/VLVirtualEffectsSection.h"
#include "VirtualEffects/View/Studio/VLStudioEffectsGroup.h"

// The section view models one page owns, made once with its collection
// view and scene, and the order the page shows them in. Each process's
// page names its own classes.
template <class Sections>
class VLVirtualEffectsPageSections {
 public:
  using Section = std::shared_ptr<VLVirtualEffectsSection>;

  void create(const std::shared_ptr<VLContentCollectionView>& collectionView, std::int64_t scene) {
    scene_ = scene;
    if (video_) return;
    collectionView_ = collectionView;
    video_ = make<typename Sections::Video>(collectionView, scene);
    appearance_ = make<typename Sections::Appearance>(collectionView, scene);
    studioHead_ = make<typename Sections::StudioHead>(collectionView, scene);
    studioFooter_ = make<typename Sections::StudioFooter>(collectionView, scene);
  }

  // Video and Appearance always; the studio-effects group, head, rows and
  // footer, while its head allows it.
  std::vector<Section> assemble() {
    std::vector<Section> list{video_, appearance_};
    if (studioHead_->enable()) {
      list.push_back(studioHead_);
      studioRows_.appendTo(list, collectionView_.lock(), scene_);
      list.push_back(studioFooter_);
    }
    return list;
  }
  VLStudioEffectsGroup<typename Sections::StudioRows>& studioRows() { return studioRows_; }

 private:
  template <class T>
  static std::shared_ptr<T> make(const std::shared_ptr<VLContentCollectionView>& collectionView, std::int64_t scene) {
    auto section = std::make_shared<T>(collectionView);
    section->setScene(scene);
    return section;
  }

  std::shared_ptr<typename Sections::Video> video_;
  std::shared_ptr<typename Sections::Appearance> appearance_;
  std::shared_ptr<typename Sections::StudioHead> studioHead_;
  std::shared_ptr<typename Sections::StudioFooter> studioFooter_;
  VLStudioEffectsGroup<typename Sections::StudioRows> studioRows_;
  std::weak_ptr<VLContentCollectionView> collectionView_;
  std::int64_t scene_ = 0;
};
