#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AppKit/NSGeometry.h"
#include "AppKit/NSIndexPath.h"
#include "Helper/VLDownloadPanelProtocol.h"
#include "Starling/VLBaseViewController.h"
#include "Starling/VLContentCollectionView.h"
#include "VirtualEffects/Model/VLVirtualEffectsSearchableBase.h"
#include "VirtualEffects/Model/VLVirtualEffectsSection.h"
#include "VirtualEffects/Model/VLVirtualEffectsVBViewModelActionDelegate.h"

// The Background & Effects page of one scene (1 the Settings tab, 2 the
// stand-alone window, 3 a host page): one collection view whose sections
// are served by the section view models of the page's process. The page is
// on screen while its view's window is visible.
class VLVirtualEffectsPage : public VLBaseViewController,
                             public NSCollectionViewDataSource,
                             public VLContentCollectionViewDelegate,
                             public VLVirtualEffectsVBViewModelActionDelegate {
 public:
  using Section = std::shared_ptr<VLVirtualEffectsSection>;

  VLVirtualEffectsPage();
  std::int64_t scene() const { return scene_; }
  void setScene(std::int64_t scene) { scene_ = scene; }
  const std::shared_ptr<VLContentCollectionView>& collectionView() const { return collectionView_; }
  // YES while the page's view is in a visible window.
  bool isOnScreen();

  void loadView() override;
  // Rebuilds the section list and reloads the collection view.
  virtual void reloadData();
  virtual void updatePreview() { ++previewUpdates_; }
  virtual void greenScreenStateChanged() { ++greenScreenChanges_; }
  // NO while no cartoon avatar section is shown.
  virtual bool isHumanAvatarWindowShowing() { return false; }
  virtual void closeHumanAvatarWindowIfNeed() { ++avatarWindowCloses_; }
  // Select a tab, later on the main queue (the page may still be loading).
  void showVB() { selectTabLater(kVLVirtualEffectsTabBackgrounds); }
  void showFilters() { selectTabLater(kVLVirtualEffectsTabFilters); }
  void showAvatar() { selectTabLater(kVLVirtualEffectsTabAvatars); }
  void showVirtualEffects() { selectTabLater(kDefaultTab); }

  // The Backgrounds section's requests: rebuild the section list; open the
  // create-background page (recorded).
  void vbViewModelDataDidChange() override { reloadData(); }
  void vbViewModelRequestCreateBackground() override { ++createBackgroundRequests_; }
  int createBackgroundRequestCount() const { return createBackgroundRequests_; }
  void viewWillDisappear() override {
    VLBaseViewController::viewWillDisappear();
    forwardViewWillDisappear();
  }

  // YES, with the prompt to offer, while the media-processing component is
  // missing and a shown choice needs it; the kind is left alone otherwise.
  bool needDownloadPinhole(VLDownloadDialogueType& kind);

  // Stops the page's camera preview.
  virtual void stopPreview() { ++previewStops_; }
  // Rebuilds the search entries, keyed "setting.item.<text>".
  void collectSearchables();
  const std::map<std::string, std::shared_ptr<VLVirtualEffectsSearchableBase>>& searchables() const {
    return searchables_;
  }
  // Brings the entry's tab into view and highlights the entry; an unknown id does nothing.
  void onSearchSelect(const std::string& searchID);
  int previewStopCount() const { return previewStops_; }
  // The id of the entry last highlighted; empty before any.
  const std::string& highlightedSearchID() const { return highlighted_; }

  // The collection view's data source and selection, by page-wide section
  // index; a section past the list answers nothing.
  std::int64_t numberOfSections() const { return static_cast<std::int64_t>(sections_.size()); }
  std::int64_t numberOfItemsInSection(std::int64_t section);
  std::shared_ptr<NSCollectionViewItem> itemForRepresentedObjectAtIndexPath(const NSIndexPath& indexPath);
  std::shared_ptr<NSView> viewForSupplementaryElementOfKind(const std::string& kind, const NSIndexPath& indexPath);
  NSSize sizeForItemAtIndexPath(const NSIndexPath& indexPath);
  NSSize referenceSizeForHeaderInSection(std::int64_t section);
  NSSize referenceSizeForFooterInSection(std::int64_t section);
  bool shouldChangeVLSelect(bool select, const NSIndexPath& indexPath);
  void changeVLSelected(bool selected, const NSIndexPath& indexPath);
  const std::vector<Section>& sections() const { return sections_; }

  // The collection view asks the page, which asks the section.
  std::int64_t numberOfSectionsInCollectionView(NSCollectionView& view) override;
  std::int64_t collectionViewNumberOfItemsInSection(NSCollectionView& view, std::int64_t section) override;
  std::shared_ptr<NSCollectionViewItem> collectionViewItemForRepresentedObjectAtIndexPath(
      NSCollectionView& view, const NSIndexPath& indexPath) override;
  std::shared_ptr<NSView> collectionViewViewForSupplementaryElementOfKind(NSCollectionView& view,
                                                                          const std::string& kind,
                                                                          const NSIndexPath& indexPath) override;
  bool collectionViewShouldChangeVLSelect(VLContentCollectionView& view, bool select,
                                          const NSIndexPath& indexPath) override;
  void collectionViewChangeVLSelected(VLContentCollectionView& view, bool selected,
                                      const NSIndexPath& indexPath) override;

  // What was asked of the page (tests, velt-host).
  int reloadCount() const { return reloads_; }
  int previewUpdateCount() const { return previewUpdates_; }
  int greenScreenChangeCount() const { return greenScreenChanges_; }
  int avatarWindowCloseCount() const { return avatarWindowCloses_; }
  // The tab last selected; 0 before any.
  std::int32_t selectedTab() const { return selectedTab_; }

  static constexpr std::int32_t kDefaultTab = kVLVirtualEffectsTabVideo;

 protected:
  // The sections this process shows now, in the page's order.
  virtual std::vector<Section> assembleSections() { return {}; }
  virtual void forwardViewWillDisappear() {}
  virtual std::optional<VLDownloadDialogueType> pinholePromptKind() { return std::nullopt; }
  std::weak_ptr<VLVirtualEffectsVBViewModelActionDelegate> actionDelegateSelf() {
    return std::static_pointer_cast<VLVirtualEffectsVBViewModelActionDelegate>(strongSelf(this));
  }
  // A search entry of this process's kind.
  virtual std::shared_ptr<VLVirtualEffectsSearchableBase> makeSearchable() const {
    return std::make_shared<VLVirtualEffectsSearchableBase>();
  }

 private:
  void selectTabLater(std::int32_t tab);
  // The page is its collection view's data source and selection delegate.
  void attachCollectionView();
  VLVirtualEffectsSection* sectionAt(std::int64_t section);

  std::int64_t scene_ = 0;
  std::shared_ptr<VLContentCollectionView> collectionView_;
  std::vector<Section> sections_;
  int reloads_ = 0;
  int previewUpdates_ = 0;
  int greenScreenChanges_ = 0;
  int avatarWindowCloses_ = 0;
  std::int32_t selectedTab_ = 0;
  int previewStops_ = 0;
  int createBackgroundRequests_ = 0;
  std::map<std::string, std::shared_ptr<VLVirtualEffectsSearchableBase>> searchables_;
  std::string highlighted_;
};
