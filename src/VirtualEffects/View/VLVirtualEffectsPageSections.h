#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Base/VLDownloadPanelProtocol.h"
#include "Starling/VLContentCollectionView.h"
#include "VirtualEffects/Model/VLVirtualEffectsSection.h"
#include "VirtualEffects/Model/VLVirtualEffectsVBViewModel.h"
#include "VirtualEffects/View/Studio/VLStudioEffectsGroup.h"

// The section view models one page owns, made once with its collection
// view and scene, and the order the page shows them in. Each process's
// page names its own classes.
template <class Sections>
class VLVirtualEffectsPageSections {
 public:
  using Section = std::shared_ptr<VLVirtualEffectsSection>;

  void create(const std::shared_ptr<VLContentCollectionView>& collectionView, std::int64_t scene,
              std::weak_ptr<VLVirtualEffectsVBViewModelActionDelegate> page) {
    scene_ = scene;
    if (video_) return;
    collectionView_ = collectionView;
    video_ = make<typename Sections::Video>(collectionView, scene);
    appearance_ = make<typename Sections::Appearance>(collectionView, scene);
    background_ = make<typename Sections::Background>(collectionView, scene);
    background_->setActionDelegate(std::move(page));
    backgroundWebSetting_ = make<typename Sections::BackgroundWebSetting>(collectionView, scene);
    studioHead_ = make<typename Sections::StudioHead>(collectionView, scene);
    studioFooter_ = make<typename Sections::StudioFooter>(collectionView, scene);
    filters_ = Sections::Filters::initWithCollectionView(collectionView);
    filters_->setScene(scene);
    humanAvatar_ = make<typename Sections::HumanAvatar>(collectionView, scene);
    animalAvatar_ = make<typename Sections::AnimalAvatar>(collectionView, scene);
    unloginAvatar_ = make<typename Sections::UnloginAvatar>(collectionView, scene);
  }

  // Video and Appearance always; the Backgrounds sections, or in their
  // place the web-setting tile; the user's avatars and the animal avatars
  // right after them, or the sign-in tile for a signed-out user who could
  // have them; Filters while allowed; the studio-effects group, head, rows and footer,
  // while its head allows it.
  std::vector<Section> assemble() {
    std::vector<Section> list{video_, appearance_};
    if (background_->enable()) {
      background_->reloadData();
      list.push_back(background_);
      for (const auto& category : background_->categorySectionViewModels()) list.push_back(category);
    } else if (backgroundWebSetting_->enable()) {
      list.push_back(backgroundWebSetting_);
    }
    bool human = humanAvatar_->enable(), animal = animalAvatar_->enable();
    if (human) {
      humanAvatar_->setAnimalAvatarEnable(animal);
      humanAvatar_->reloadData();
      list.push_back(humanAvatar_);
    }
    if (animal) {
      animalAvatar_->setHumanAvatarEnable(human);
      animalAvatar_->reloadData();
      list.push_back(animalAvatar_);
    }
    if (!human && !animal && unloginAvatar_->enable()) list.push_back(unloginAvatar_);
    if (filters_->enable()) {
      filters_->reloadData();
      list.push_back(filters_);
    }
    if (studioHead_->enable()) {
      list.push_back(studioHead_);
      studioRows_.appendTo(list, collectionView_.lock(), scene_);
      list.push_back(studioFooter_);
    }
    return list;
  }
  VLStudioEffectsGroup<typename Sections::StudioRows>& studioRows() { return studioRows_; }

  // The prompt for the first shown choice that needs the media-processing
  // component: backgrounds, filters, studio rows, portrait lighting, pose
  // correction. Nullopt when none does or the sections are not made yet.
  std::optional<VLDownloadDialogueType> pinholePromptKind() {
    if (!video_) return std::nullopt;
    if (background_->enable() && background_->needCheckPinhole()) return VLDownloadDialogueTypeVirtualBackground;
    if (filters_->enable() && filters_->needCheckPinhole()) return VLDownloadDialogueTypeVideoFilter;
    if (studioHead_->enable() && studioRows_.needCheckPinhole()) return VLDownloadDialogueTypeStudioEffects;
    if (appearance_->enable() && appearance_->needCheckPinhole()) return VLDownloadDialogueTypePortraitLighting;
    if (appearance_->enable() && appearance_->needCheckPinholeForPoseCorrection())
      return VLDownloadDialogueTypePoseCorrection;
    return std::nullopt;
  }

  // Nil until made.
  bool made() const { return video_ != nullptr; }
  const std::shared_ptr<typename Sections::Video>& video() const { return video_; }
  const std::shared_ptr<typename Sections::Appearance>& appearance() const { return appearance_; }
  const std::shared_ptr<typename Sections::BackgroundWebSetting>& backgroundWebSetting() const {
    return backgroundWebSetting_;
  }
  const std::shared_ptr<typename Sections::UnloginAvatar>& unloginAvatar() const { return unloginAvatar_; }
  const std::shared_ptr<typename Sections::StudioHead>& studioHead() const { return studioHead_; }
  const std::shared_ptr<typename Sections::Background>& background() const { return background_; }
  const std::shared_ptr<typename Sections::HumanAvatar>& humanAvatar() const { return humanAvatar_; }
  const std::shared_ptr<typename Sections::AnimalAvatar>& animalAvatar() const { return animalAvatar_; }

 private:
  template <class T>
  static std::shared_ptr<T> make(const std::shared_ptr<VLContentCollectionView>& collectionView, std::int64_t scene) {
    std::shared_ptr<T> section;
    if constexpr (requires { T::make(collectionView); })
      section = std::static_pointer_cast<T>(T::make(collectionView));
    else
      section = std::make_shared<T>(collectionView);
    section->setScene(scene);
    return section;
  }

  std::shared_ptr<typename Sections::Video> video_;
  std::shared_ptr<typename Sections::Appearance> appearance_;
  std::shared_ptr<typename Sections::Background> background_;
  std::shared_ptr<typename Sections::BackgroundWebSetting> backgroundWebSetting_;
  std::shared_ptr<typename Sections::StudioHead> studioHead_;
  std::shared_ptr<typename Sections::StudioFooter> studioFooter_;
  VLStudioEffectsGroup<typename Sections::StudioRows> studioRows_;
  std::weak_ptr<VLContentCollectionView> collectionView_;
  std::int64_t scene_ = 0;
  std::shared_ptr<typename Sections::Filters> filters_;
  std::shared_ptr<typename Sections::HumanAvatar> humanAvatar_;
  std::shared_ptr<typename Sections::AnimalAvatar> animalAvatar_;
  std::shared_ptr<typename Sections::UnloginAvatar> unloginAvatar_;

 public:
  // Nil until the page first reloads.
  const std::shared_ptr<typename Sections::Filters>& filters() const { return filters_; }
};
