#pragma once

#include <memory>
#include <vector>

#include "VirtualEffects/View/VLVirtualEffectsPage.h"
#include "VirtualEffects/View/VLVirtualEffectsPageSections.h"

// A page over the section classes and search entries of one process.
template <class Sections, class Searchable>
class VLVirtualEffectsSectionedPage : public VLVirtualEffectsPage {
 public:
  // The studio rows between the group's head and footer.
  VLStudioEffectsGroup<typename Sections::StudioRows>& studioEffects() { return sections_.studioRows(); }
  // NO while the avatars section is not shown.
  bool isHumanAvatarWindowShowing() override {
    auto avatars = humanAvatarSection();
    return avatars->enable() && avatars->isHumanAvatarWindowShowing();
  }
  void closeHumanAvatarWindowIfNeed() override {
    VLVirtualEffectsPage::closeHumanAvatarWindowIfNeed();
    humanAvatarSection()->closeHumanAvatarWindowIfNeed();
  }
  const std::shared_ptr<typename Sections::HumanAvatar>& humanAvatarSection() {
    createSections();
    return sections_.humanAvatar();
  }
  // The Filters section, made with the page's other sections.
  const std::shared_ptr<typename Sections::Filters>& filterSection() {
    createSections();
    return sections_.filters();
  }

 protected:
  std::shared_ptr<VLVirtualEffectsSearchableBase> makeSearchable() const override {
    return std::make_shared<Searchable>();
  }
  std::vector<Section> assembleSections() override {
    createSections();
    return sections_.assemble();
  }
  void forwardViewWillDisappear() override {
    if (auto background = sections_.background()) background->viewWillDisappear();
  }

 private:
  void createSections() {
    sections_.create(collectionView(), scene(), actionDelegateSelf());
    // The mask covers the page's view once it exists.
    if (isViewLoaded()) sections_.humanAvatar()->setMaskHostView(view());
  }
  VLVirtualEffectsPageSections<Sections> sections_;
};
