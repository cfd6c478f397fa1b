#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "App/HostEventProtocols.h"
#include "AppKit/NSGeometry.h"
#include "AppKit/NSIndexPath.h"
#include "AppKit/NSScrollView.h"
#include "Base/VLDownloadPanelProtocol.h"
#include "Foundation/VLClassName.h"
#include "Starling/PVLTabView.h"
#include "Starling/VLBaseViewController.h"
#include "Starling/VLContentCollectionView.h"
#include "Starling/VLWeakProxy.h"
#include "VirtualEffects/Model/VLVirtualEffectsSearchableBase.h"
#include "VirtualEffects/Model/VLVirtualEffectsSection.h"
#include "VirtualEffects/Model/VLVirtualEffectsVBViewModelActionDelegate.h"

class IVLVirtualEffectsMgrBase;
class VLAlertPanel;
class VLVECreateBackgroundContainerVC;
class VLVirtualEffectsView;
class VLVirtualEffectsViewController;

// The Background & Effects page of one scene (1 the Settings tab, 2 the
// stand-alone window, 3 a host page): from the top, the camera preview, a
// tab strip and one scrolling collection view whose sections are served by
// the section view models of the page's process. Tabs and sections follow
// policy, sign-in and what the machine can render, rebuilt on every reload;
// the strip and the scrolled position follow each other
// (VLVirtualEffectsPage+Tabs.cpp). The page is on screen while its view's
// window is visible. Main thread only.
class VLVirtualEffectsPage : public VLBaseViewController,
                             public NSCollectionViewDataSource,
                             public VLContentCollectionViewDelegate,
                             public VLVirtualEffectsVBViewModelActionDelegate,
                             public PVLTabViewDataSource,
                             public PVLTabViewDelegate,
                             public VLLoginProtocol {
 public:
  using Section = std::shared_ptr<VLVirtualEffectsSection>;
  using TabItems = std::vector<std::shared_ptr<PVLTabItem>>;

  // Layout, in points.
  static constexpr double kPreviewAspect = 0.5625;
  static constexpr double kStripGap = 16;
  static constexpr double kStripItemMargin = 12;
  static constexpr double kListRightInset = 14;
  static constexpr NSSize kItemSize = {72, 72};
  // The pause after the last scroll before the strip follows.
  static constexpr double kScrollSettleDelay = 0.1;
  // Room left under the Backgrounds footer when scrolled to it.
  static constexpr double kFooterMargin = 16;
  // A tab type's tracking names (the manager's interaction tracking).
  static constexpr std::int32_t kTrackBackgrounds = 146, kTrackAvatars = 9, kTrackFilters = 142, kTrackStudio = 132;
  // The avatars' client tracking beside name 9.
  static constexpr std::int32_t kAvatarTrackSource = 92, kAvatarTrackLocation = 109, kAvatarTrackName = 417;
  static constexpr const char* kPreviewWillShowNotification = "kVBSettingPreviewWillShow";
  static constexpr const char* kPreviewClosedNotification = "kVBSettingPreviewClosed";
  // The learn-more link's key in the SDK host's store.
  static constexpr std::int32_t kHideLearnMoreKey = 6074;

  VLVirtualEffectsPage();
  ~VLVirtualEffectsPage() override;
  std::int64_t scene() const { return scene_; }
  void setScene(std::int64_t scene) { scene_ = scene; }
  const std::shared_ptr<VLContentCollectionView>& collectionView() const { return collectionView_; }
  // YES while the page's view is in a visible window.
  bool isOnScreen();

  void loadView() override;
  void viewDidLoad() override;
  // Preview, strip and list, one below the other.
  void initSubviews();
  void viewWillAppear() override;
  void viewDidAppear() override;
  void viewDidDisappear() override;
  // Rebuilds the tabs and the section list and reloads the collection view.
  virtual void reloadData();
  virtual void updatePreview();
  // Redraws the preview and the sections; the list and the tabs stay.
  virtual void greenScreenStateChanged();
  // NO while no cartoon avatar section is shown.
  virtual bool isHumanAvatarWindowShowing() { return false; }
  virtual void closeHumanAvatarWindowIfNeed() { ++avatarWindowCloses_; }
  // Select a tab, later on the main queue (the page may still be loading).
  void showVB() { selectTabLater(kVLVirtualEffectsTabBackgrounds); }
  void showFilters() { selectTabLater(kVLVirtualEffectsTabFilters); }
  void showAvatar() { selectTabLater(kVLVirtualEffectsTabAvatars); }
  void showVirtualEffects() { selectTabLater(kDefaultTab); }

  // The Backgrounds section's requests: rebuild the section list; open the
  // create-background flow (counted).
  void vbViewModelDataDidChange() override { reloadData(); }
  void vbViewModelRequestCreateBackground() override;
  int createBackgroundRequestCount() const { return createBackgroundRequests_; }
  // The create-background flow (VLVirtualEffectsPage+CreateFlow.cpp): shown
  // below the preview in place of the strip and the list; hidden before
  // every tab selection and by its back arrow, which puts the focus back on
  // the Create tile. Made once, on first use.
  const std::shared_ptr<VLVECreateBackgroundContainerVC>& createVC();
  bool isCreateBackgroundFlowShown() const;
  void hideCreateBackgroundFlow();
  void restoreFocusToCreateItem();
  void trackCreateAIVBImageButtonClicked();
  static constexpr double kCreateFlowGap = 16;
  // Closes what the page opened: the highlight, the colour panel, the
  // import panel, its hover tip, the green-screen question, the avatar
  // window of a section already made and the download prompt, in this order.
  void viewWillDisappear() override;
  // A hover tip pointing into the page closes; one elsewhere stays.
  void closeHoverTipIfNeeded();
  // Sign-in and sign-out return to Video.
  void didLogin() override;
  void willLogout() override;

  // Made with the view.
  const std::shared_ptr<VLBaseViewController>& videoPreviewController();
  const std::shared_ptr<PVLTabView>& tabView();
  const std::shared_ptr<NSScrollView>& imageScrollView();
  // The tabs shown: built on first use, rebuilt by every reload.
  const TabItems& tabItemsArray();
  // Any avatar section enabled; else the avatars enabled but not renderable
  // (the tab then only carries its notice).
  bool canShowAvatarTab();
  double lastWidth() const { return lastWidth_; }
  // The page's proxy for its delayed work, the same object every time.
  const std::shared_ptr<VLWeakProxy>& selfProxy();

  // Tabs and scrolling (VLVirtualEffectsPage+Tabs.cpp).
  void selectTabItemWithType(std::uint64_t type);
  void scrollToType(std::uint64_t type, double upwardOffset, std::uint64_t tabViewType);
  void scrollToSection(std::int64_t section, double upwardOffset);
  void scrollToSection(std::int64_t section) { scrollToSection(section, 0); }
  void scrollToVBFooter();
  void boundsDidChangeNotification(const NSNotification& note);
  void onClipViewBoundsDidChange();
  // The strip's index of the section's tab; nullopt when no tab carries it.
  std::optional<std::int64_t> findTabViewIndexForViewModel(const VLVirtualEffectsSection* viewModel);
  // The tab type a section stands for (0: none).
  std::int32_t tabTypeOfSection(const VLVirtualEffectsSection* viewModel) const;
  // The first listed section of a tab type; -1 when none is listed.
  std::int64_t sectionIndexOfTabType(std::uint64_t type) const;
  // The tag of the strip's selected tab; 0 when none.
  std::int64_t selectedTabTag();

  // The strip's data source and delegate.
  std::vector<std::shared_ptr<PVLTabItem>> allTabItems(PVLTabView& tabView) override;
  void aTabDidSelect(PVLTabView& tabView, std::int64_t cause) override;

  // YES, with the prompt to offer, while the media-processing component is
  // missing and a shown choice needs it; the kind is left alone otherwise.
  bool needDownloadPinhole(VLDownloadDialogueType& kind);
  // On appearing (VLVirtualEffectsPage+Prompts.cpp): the green-screen
  // question while it is due, then the component's download prompt; both
  // close when the page leaves. A failed or cancelled download switches the
  // effects that need the component off.
  void showAlertForUnsupportSmartVBIfNeed();
  void closeAlertForUnsupportSmartVB();
  // Clears the question's flag and keys without a green screen unless the user has one.
  void onUserHaveGreenScreen(bool have);
  void showDownloadPinholeIfNeed();
  void closeDownloadPinholeIfNeed();
  // Nil until first shown.
  const std::shared_ptr<VLAlertPanel>& unsupportSmartVBAlert() const;

  // Stops the page's camera preview.
  virtual void stopPreview();

  // Search (VLVirtualEffectsPage+Search.cpp). Rebuilds the entries of what
  // the page shows now, keyed "setting.item.<text to match>".
  void collectSearchables();
  const std::map<std::string, std::shared_ptr<VLVirtualEffectsSearchableBase>>& searchables() const {
    return searchables_;
  }
  // The tab types that have entries, in page order.
  const std::vector<std::int32_t>& searchableTypes() const { return searchableTypes_; }
  // Scrolls the entry's control into view, selects its tab and, 0.1 s
  // later, frames the control for 5 s. An unknown id goes to the top.
  void onSearchSelect(const std::string& searchID);
  // The first visible view under the root the rule takes, depth first; a
  // hidden view is skipped with its subtree.
  static std::shared_ptr<NSView> findTheMatchedStringController(
      const std::shared_ptr<NSView>& root, const VLVirtualEffectsSearchableBase& entry,
      const VLVirtualEffectsSearchableBase::MatchBlock& match);
  // Made on first use, reused for every hit.
  const std::shared_ptr<NSView>& searchHighlightView();
  static constexpr double kHighlightDelay = 0.1;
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
  std::optional<NSSize> collectionViewLayoutSizeForItemAtIndexPath(NSCollectionView& view,
                                                                   NSCollectionViewFlowLayout& layout,
                                                                   const NSIndexPath& indexPath) override;
  std::optional<NSSize> collectionViewLayoutReferenceSizeForHeaderInSection(NSCollectionView& view,
                                                                            NSCollectionViewFlowLayout& layout,
                                                                            std::int64_t section) override;
  std::optional<NSSize> collectionViewLayoutReferenceSizeForFooterInSection(NSCollectionView& view,
                                                                            NSCollectionViewFlowLayout& layout,
                                                                            std::int64_t section) override;
  bool collectionViewShouldChangeVLSelect(VLContentCollectionView& view, bool select,
                                          const NSIndexPath& indexPath) override;
  void collectionViewChangeVLSelected(VLContentCollectionView& view, bool selected,
                                      const NSIndexPath& indexPath) override;

  // What was asked of the page (tests, velt-host).
  int reloadCount() const { return reloads_; }
  int previewUpdateCount() const { return previewUpdates_; }
  int greenScreenChangeCount() const { return greenScreenChanges_; }
  int avatarWindowCloseCount() const { return avatarWindowCloses_; }
  // The tab type last asked for (a show, a reload, sign-in, a click); 0 before any.
  std::int32_t selectedTab() const { return selectedTab_; }

  static constexpr std::int32_t kDefaultTab = kVLVirtualEffectsTabVideo;

 protected:
  // The sections this process shows now, in the page's order.
  virtual std::vector<Section> assembleSections() { return {}; }
  virtual void forwardViewWillDisappear() {}
  // What differs per process: the manager, the preview, the classes the
  // list registers, the sections' roles and the log's class name.
  virtual std::shared_ptr<IVLVirtualEffectsMgrBase> effectsManager() const { return nullptr; }
  virtual std::shared_ptr<VLBaseViewController> makePreviewController() {
    return std::make_shared<VLBaseViewController>();
  }
  virtual void previewUpdateView() {}
  virtual void previewSetPreviewing(bool on) { (void)on; }
  virtual void registerCollectionClasses(NSCollectionView& view) { (void)view; }
  virtual std::int32_t tabTypeOfOwnSection(const VLVirtualEffectsSection* viewModel) const {
    (void)viewModel;
    return 0;
  }
  virtual bool anyAvatarSectionEnabled() { return false; }
  // The last Backgrounds section (its last category, else itself); nil before the sections exist.
  virtual const VLVirtualEffectsSection* lastBackgroundSection() { return nullptr; }
  virtual void closeHumanAvatarWindowOfExistingSection() {}
  virtual const char* logClassName() const { return VLClassName<VLVirtualEffectsViewController>; }
  // The process's root view, create-background frame and search highlight.
  virtual std::shared_ptr<VLVirtualEffectsView> makeRootView() const;
  virtual std::shared_ptr<VLVECreateBackgroundContainerVC> makeCreateContainer() const;
  virtual std::shared_ptr<NSView> makeHighlightView() const;
  // Where the preview does not post "kVBSettingPreviewClosed", the page does.
  virtual bool postsPreviewClosed() const { return false; }
  // The article the Filters and Studio notices link to.
  virtual std::string filterLearnMoreURL() const;
  // "-[Class selector]" as the info log's function.
  void log(const char* selector, const std::string& message, int line = __builtin_LINE()) const;
  virtual std::optional<VLDownloadDialogueType> pinholePromptKind() { return std::nullopt; }
  std::weak_ptr<VLVirtualEffectsVBViewModelActionDelegate> actionDelegateSelf() {
    return std::static_pointer_cast<VLVirtualEffectsVBViewModelActionDelegate>(strongSelf(this));
  }
  // A search entry of this process's kind.
  virtual std::shared_ptr<VLVirtualEffectsSearchableBase> makeSearchable() const {
    return std::make_shared<VLVirtualEffectsSearchableBase>();
  }
  // Which sections are enabled, for the search entries.
  struct SearchableSections {
    bool background = false, backgroundWebSetting = false;
    bool humanAvatar = false, animalAvatar = false, unloginAvatar = false;
    bool filters = false, studioHead = false;
  };
  virtual SearchableSections searchableSections() { return {}; }
  // The green-screen question's first-use flag: nullopt without the store
  // that keeps it.
  virtual std::optional<bool> isGreenScreenQuestionDue() { return std::nullopt; }
  virtual void clearGreenScreenQuestion() {}

 private:
  void selectTabLater(std::int32_t tab);
  // The page is its collection view's data source and selection delegate.
  void attachCollectionView();
  TabItems buildTabItems();
  void reloadTabs();
  // The collection view's width changed since the layout was last invalidated for it.
  void collectionViewFrameSizeDidChange();
  VLVirtualEffectsSection* sectionAt(std::int64_t section);
  // Notes each tab type's first listed section; the list changes only on a reload.
  void indexSectionsByTabType();

  std::int64_t scene_ = 0;
  std::shared_ptr<VLContentCollectionView> collectionView_;
  std::shared_ptr<VLBaseViewController> preview_;
  std::shared_ptr<PVLTabView> tabView_;
  std::shared_ptr<NSScrollView> scrollView_;
  std::optional<TabItems> tabItems_;
  double lastWidth_ = 0;
  std::shared_ptr<VLWeakProxy> selfProxy_;
  bool observing_ = false;
  std::vector<Section> sections_;
  // By tab type (1 to 6): one past its first section in sections_, 0 when none.
  std::array<std::int64_t, kVLVirtualEffectsTabAppearance + 1> firstSectionOfTabType_{};
  int reloads_ = 0;
  int previewUpdates_ = 0;
  int greenScreenChanges_ = 0;
  int avatarWindowCloses_ = 0;
  std::int32_t selectedTab_ = 0;
  int previewStops_ = 0;
  int createBackgroundRequests_ = 0;
  std::map<std::string, std::shared_ptr<VLVirtualEffectsSearchableBase>> searchables_;
  std::vector<std::int32_t> searchableTypes_;
  std::shared_ptr<NSView> searchHighlightView_;
  std::shared_ptr<VLAlertPanel> unsupportSmartVBAlert_;
  std::shared_ptr<VLVECreateBackgroundContainerVC> createVC_;
  std::string highlighted_;
  // "-[Class selector]" by selector literal, made on first use: the data
  // source logs every call.
  mutable std::vector<std::pair<const char*, std::string>> logFunctions_;
};
