/*
 * Turns the manager's flat list of background items into tiles: rebuildSectionsWithItems splits it
 * into this section's own tiles and one section per category, which call back here through their
 * delegate. For a click, collectionViewShouldChangeSelection gives or refuses leave, then
 * collectionViewChangeSelection marks the model, and the manager saves the setting at once or
 * after a component download. Models are shared between allItems_ and the lists the tiles come
 * from, so a mark set through one is seen in both. make() creates the object in two steps because
 * start() and the callbacks need a shared owner.
 */
#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "AppKit/NSCollectionViewItem.h"
#include "AppKit/NSMutableAttributedString.h"
#include "AppKit/NSOpenPanel.h"
#include "AppKit/NSWindow.h"
#include "Base/VLDownloadViewMgrProtocol.h"
#include "Base/VLOndemandProtocol.h"
#include "Foundation/NSNotificationCenter.h"
#include "Foundation/NSString.h"
#include "Foundation/VLClassName.h"
#include "Helper/VeltSDKSettingHelper.h"
#include "Kestrel/VLAlertPanel.h"
#include "Plover/IVeltSDKMemoryHelper.h"
#include "Starling/VLActivityIndicator.h"
#include "Starling/VLHMenu.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLTextAttributes.h"
#include "Starling/VLUtil.h"
#include "VirtualEffects/Model/VLVirtualEffectsHelpLinks.h"
#include "VirtualEffects/Model/VLVirtualEffectsVBCategorySectionViewModel.h"
#include "VirtualEffects/Model/VLVirtualEffectsVBModel.h"
#include "VirtualEffects/Model/VLVirtualEffectsVBViewModelActionDelegate.h"
#include "VirtualEffects/Model/VLVirtualEffectsVBWebSettingViewModel.h"
#include "VirtualEffects/View/VLSTVirtualEffectsCollectionNavigateToWebSettingItem.h"
#include "VirtualEffects/View/VLVECollectionNavigateToWebSettingItem.h"
#include "VirtualEffects/View/VLVECollectionViewVBActionItem.h"
#include "VirtualEffects/View/VLVirtualEffectsCollectionViewVBItem.h"
#include "VirtualEffects/View/VLVirtualEffectsSwitchView.h"

// The first Backgrounds section: the backgrounds of no category and the
// fixed tiles; it makes the category sections after it and answers for
// their tiles. Copy is the process's copy pack: its backend and its classes.
template <class Copy>
class VLVirtualEffectsVBViewModel : public VLVirtualEffectsVBSection<typename Copy::SectionBase>,
                                    public VLVirtualEffectsVBCategoryDelegate,
                                    public VLVirtualEffectsCollectionViewVBItemDelegate,
                                    public VLOndemandStatusProtocol {
 public:
  // Each copy's lines name the copy.
  static constexpr std::string_view kVLLogClassName = VLClassName<typename Copy::BackgroundsSection>;
  using Model = typename Copy::BackgroundModel;
  using Manager = typename Copy::Manager;
  using Category = typename Copy::BackgroundCategory;
  using ItemModel = VLVirtualEffectsVBCategoryDelegate::ItemModel;
  using ModelPtr = std::shared_ptr<Model>;

  static constexpr std::int32_t kSDKHideBackgroundsKey = 21;
  static constexpr std::int32_t kHideLearnMoreKey = 6074;
  // Blur, video and smart keying depend on this component; isPinholeDownloadRequiredForVBModel and
  // the switch handler check whether it is installed.
  static constexpr VLDownloadType kPinholeType = 4;
  static constexpr VLDownloadType kComponentsPackageType = 3;
  // Marks a success that calls for no reload in downloadFinishedWithType.
  static constexpr VLDownloadResultReason kReasonAlreadyNewest = 2;
  static constexpr std::int32_t kTrackBackgroundChosen = 31;
  static constexpr std::int32_t kTrackImageAdded = 3;
  static constexpr std::int32_t kTrackVideoAdded = 5;
  static constexpr double kHelpFontSize = 12;
  static constexpr const char* kVBVideoNote = "kVLVBVideoNote";
  static constexpr const char* kWebImageDownloaded = "Noti_VideoVirtualBkImageDidDownloaded";

  explicit VLVirtualEffectsVBViewModel(const std::shared_ptr<VLContentCollectionView>& collectionView)
      : VLVirtualEffectsVBSection<typename Copy::SectionBase>(collectionView) {}
  // Construction, then the observers and the download broadcast, which need the object owned.
  static std::shared_ptr<VLVirtualEffectsVBViewModel> make(const std::shared_ptr<VLContentCollectionView>& view) {
    // Builds the pack's own section class rather than this template; that class must be or derive
    // from this one for the return to compile.
    auto model = std::make_shared<typename Copy::BackgroundsSection>(view);
    model->start();
    return model;
  }
  ~VLVirtualEffectsVBViewModel() override {
    // Both registrations are dropped while the members still exist, so that no note or download
    // callback reaches a destroyed object.
    NSNotificationCenter::defaultCenter().removeObserver(this);
    VLRouterCenter::shared().unregisterTartget<VLOndemandStatusProtocol>(this);
  }

  // State.
  bool foucsOnGreenScreenSwitch() const { return foucsOnGreenScreenSwitch_; }
  void setFoucsOnGreenScreenSwitch(bool on) { foucsOnGreenScreenSwitch_ = on; }
  std::shared_ptr<VLVirtualEffectsVBViewModelActionDelegate> actionDelegate() const { return actionDelegate_.lock(); }
  // Held weakly: the section does not keep the page alive, and actionDelegate() gives null once
  // the page is gone, so callers test it.
  void setActionDelegate(std::weak_ptr<VLVirtualEffectsVBViewModelActionDelegate> d) { actionDelegate_ = std::move(d); }
  const std::vector<std::shared_ptr<Category>>& categorySectionViewModels() const { return categorySections_; }
  const std::vector<ModelPtr>& dataSource() const { return dataSource_; }
  const std::vector<ModelPtr>& allItems() const { return allItems_; }

  bool enable() override {
    auto manager = mgr();
    // Either permission is enough: video backgrounds enabled by the manager, or support without
    // login, which also covers a missing manager.
    if (!(manager && manager->isVideoVBEnable()) && !VeltSDKSettingHelper::isSupportVBWithoutLogin()) return false;
    auto memory = VLRouterCenter::shared().singletonForProtocol<IVeltSDKMemoryHelper>();
    // No helper or no stored key counts as not hidden: the section shows unless the key exists and
    // holds true.
    if (!memory || !memory->isExistKey(kSDKHideBackgroundsKey)) return true;
    return !memory->getBoolValueForKey(kSDKHideBackgroundsKey);
  }

  // Without a manager the list is empty, which clears the tiles and the category sections instead
  // of leaving old ones.
  void reloadData() override {
    auto manager = mgr();
    rebuildSectionsWithItems(manager ? manager->vbItems() : std::vector<ItemModel>{});
  }

  // Works in two passes: the first sorts items into top tiles and category groups, the second
  // makes or reuses a section for each group. The members are replaced only at the end, so
  // categorySections_ can still supply the sections to reuse.
  void rebuildSectionsWithItems(const std::vector<ItemModel>& items) {
    std::vector<ModelPtr> all, top;
    std::vector<std::string> keys;
    std::map<std::string, std::vector<ItemModel>> byKey;
    std::map<std::string, std::string> names;
    std::set<std::string> named;
    for (const auto& item : items) {
      auto model = std::dynamic_pointer_cast<Model>(item);
      // Items of another model type are skipped, so allItems_ can be shorter than the input.
      if (!model) continue;
      all.push_back(model);
      // Trimming comes before grouping, so " beach" and "beach" share one section, and a key of
      // only spaces counts as no category.
      auto key = NSStringByTrimmingWhitespaceAndNewlines(model->category());
      auto name = NSStringByTrimmingWhitespaceAndNewlines(model->categoryName());
      // Action tiles stay in this section even if they carry a category.
      if (key.empty() || isActionItemType(model->itemType())) {
        top.push_back(model);
        continue;
      }
      // keys keeps the order of first appearance, which the sorted maps would lose: b, a, b gives
      // the sections b, a. The key itself stands in as the title until an item brings a name.
      if (!byKey.count(key)) {
        names[key] = name.empty() ? key : name;
        keys.push_back(key);
      }
      // The first non-empty name wins: for key k with the names "", "Sea" and "Ocean", the title
      // starts as k, becomes Sea and stays Sea.
      if (!name.empty() && !named.count(key)) {
        names[key] = name;
        named.insert(key);
      }
      byKey[key].push_back(model);
    }
    // Sections are reused by key so that the same objects survive a reload; refreshDataAndReloadUI
    // compares these pointers to see whether the page has to rebuild its list.
    std::map<std::string, std::shared_ptr<Category>> kept;
    for (const auto& section : categorySections_)
      if (section && !section->category().empty()) kept[section->category()] = section;
    std::vector<std::shared_ptr<Category>> sections;
    for (const auto& key : keys) {
      auto section = kept.count(key) ? kept[key] : std::make_shared<Category>(this->collectionView());
      // Reused sections are filled again too, since scene, name and items may have changed. self()
      // needs an object already owned by a shared_ptr, so this can't run from the constructor.
      section->setDelegate(std::static_pointer_cast<VLVirtualEffectsVBCategoryDelegate>(self()));
      section->setScene(this->scene());
      section->setCategory(key);
      section->setCategoryName(names[key]);
      section->setItems(byKey[key]);
      // Cleared on each section first, because a reused one may have been last in the previous
      // build; the new last one gets the footer below.
      section->setShowsGreenScreenFooter(false);
      sections.push_back(section);
    }
    allItems_ = std::move(all);
    dataSource_ = std::move(top);
    // One section is given the footer: this one when there are no categories, else the last
    // category section.
    this->showsGreenScreenFooter_ = sections.empty();
    if (!sections.empty()) sections.back()->setShowsGreenScreenFooter(true);
    categorySections_ = std::move(sections);
  }

  // Reloads; a change of the category sections makes the page rebuild its list.
  void refreshDataAndReloadUI() {
    // A copy of the pointers, taken before reloadData replaces the vector; the comparison then
    // looks at section identity and order, not contents. New items in an existing category only
    // reload the view, while an added, removed or reordered category goes to the page.
    auto before = categorySections_;
    reloadData();
    if (before == categorySections_) {
      if (auto view = this->collectionView()) view->reloadData();
    } else if (auto d = actionDelegate()) {
      d->vbViewModelDataDidChange();
    }
  }

  // Ignores bits 0 and 2 and asks that no other bit is set, so 0, 1, 4 and 5 pass, while 2 and 3
  // both leave 2 and fail. Check a new item type against this mask, as it decides both the
  // grouping and the tile class.
  static bool isActionItemType(std::int64_t type) { return (type & ~std::int64_t{5}) == 0; }

  // The first selected model decides. A disabled one needs no check, an image needs it only with
  // smart keying on, and other kinds need it unless the item is the none tile. With nothing
  // selected the answer is false.
  bool needCheckPinhole() override {
    auto manager = mgr();
    for (const auto& model : allItems_) {
      if (!model->isSelected()) continue;
      if (model->showDisable()) return false;
      if (model->itemType() == kVLVBItemImage) return manager && manager->vbSettingIsUseSmartVB();
      return model->itemType() != kVLVBItemNone;
    }
    return false;
  }

  // The file panel is a window of its own and could stay on screen after the page's view is gone.
  void viewWillDisappear() {
    if (openPanel_ && openPanel_->isVisible()) openPanel_->close();
  }

  // The page's data source for this section.
  std::int64_t numberOfItems() override { return static_cast<std::int64_t>(dataSource_.size()); }
  NSSize referenceSizeForHeaderInSection(std::int64_t) override {
    return {this->contentWidth(), kVLVEBackgroundsHeaderHeight};
  }

  // Tiles, for this section and the category sections.
  std::shared_ptr<NSCollectionViewItem> collectionViewItemForVBModel(const ItemModel& item,
                                                                     const NSIndexPath& indexPath,
                                                                     std::int64_t totalCount) override {
    auto model = std::dynamic_pointer_cast<Model>(item);
    // A model of another type gets an empty item, so the collection view still receives an object.
    if (!model) return std::make_shared<NSCollectionViewItem>();
    std::shared_ptr<VLVirtualEffectsCollectionViewItem> tile;
    if (isActionItemType(model->itemType())) {
      tile = std::make_shared<typename Copy::BackgroundActionTile>();
    } else {
      auto content = std::make_shared<typename Copy::BackgroundTile>();
      // Action tiles get just the model and the position; content tiles also need the scene, a
      // delegate and a spoken value.
      content->setScene(this->scene());
      content->setDelegate(std::static_pointer_cast<VLVirtualEffectsCollectionViewVBItemDelegate>(self()));
      auto category = NSStringByTrimmingWhitespaceAndNewlines(model->categoryName());
      std::string title = localizedString("LN_Backgrounds_770243");
      // With the category Beach and the name Sunset, the value is the title followed by ", Beach,
      // Sunset"; an empty category is left out together with its comma.
      content->setVlAccessibilityValue(category.empty() ? title + ", " + model->name()
                                                        : title + ", " + category + ", " + model->name());
      tile = content;
    }
    tile->setModel(model);
    // Index 2 with a total of 8 reads "3 of 8". Two 64-bit numbers take at most 20 characters
    // each, so 64 bytes hold the whole text.
    char position[64];
    std::snprintf(position, sizeof position, "%ld of %lld", static_cast<long>(indexPath.item + 1),
                  static_cast<long long>(totalCount));
    tile->setVlAccessibilityPosition(position);
    return tile;
  }

  // Answers whether the selection may change, and runs the add and create tiles on the way. Those
  // two always get a refusal, so they act like buttons and don't become the chosen background.
  bool collectionViewShouldChangeSelection(bool select, const ItemModel& item, const NSIndexPath& indexPath) override {
    auto model = std::dynamic_pointer_cast<Model>(item);
    if (!model) return false;
    auto type = model->itemType();
    if (type == kVLVBItemAdd) {
      if (select && !model->showDisable()) handleAddActionFromView(addTileView(model, indexPath));
      return false;
    }
    if (type == kVLVBItemCreate) {
      if (select && !model->showDisable()) handleCreateAction();
      return false;
    }
    // Deselecting is refused for the model that is marked now, so the active background can't be
    // switched off without choosing another.
    if (!select) return !model->isSelected();
    if (model->showDisable() || model->showError()) return false;
    if (type != kVLVBItemImage) return true;
    // A download that is already running is not started twice.
    if (model->isDownloadingOriginal()) return false;
    // An earlier failed download also falls through to the fetch, so a new click tries again.
    if (!model->needsDownloadOriginal() && !model->downloadOriginalFailed()) return true;
    // The full image is missing: fetch it first; the selection waits for it.
    auto guid = model->guid();
    // guid and path identify the tile across the reload, where this model pointer might no longer
    // be in the list.
    auto path = model->path();
    for (const auto& other : dataSource_) other->setIsSelected(other == model);
    if (auto manager = mgr()) manager->downloadVBOriginalForItem(model);
    reloadDataPreservingSelectionWithGUID(guid, path, true);
    return false;
  }

  // Marking and tracking happen at once, but saving waits: if the component is missing, this
  // method returns early and the prompt's callback saves the setting instead.
  void collectionViewChangeSelection(bool selected, const ItemModel& item) override {
    auto model = std::dynamic_pointer_cast<Model>(item);
    if (!model || !selected || model->itemType() == kVLVBItemAdd || model->itemType() == kVLVBItemCreate) return;
    updateSelectionWithModel(model);
    auto manager = mgr();
    if (manager)
      manager->trackVESettingInteractionWithName(kTrackBackgroundChosen,
                                                 model->name().empty() ? "custom" : model->name());
    if (isPinholeDownloadRequiredForVBModel(model)) return showPinholeDownloadForVBModel(model);
    if (manager) manager->saveVBSettingWithItem(model);
    if (auto view = this->collectionView()) view->reloadData();
  }

  // Runs over allItems_, so tiles in the category sections lose their mark too and at most one
  // model stays selected.
  void updateSelectionWithModel(const ModelPtr& model) {
    for (const auto& other : allItems_) other->setIsSelected(other == model);
  }

  // Blur and video need the component in any case, other kinds only while smart keying is on.
  // Without a manager the kind alone decides. Once the component is installed the answer is false.
  bool isPinholeDownloadRequiredForVBModel(const ModelPtr& model) {
    auto manager = mgr();
    bool needs = model->itemType() == kVLVBItemBlur || model->itemType() == kVLVBItemVideo ||
                 (manager && manager->vbSettingIsUseSmartVB());
    return needs && !isInstalled(kPinholeType);
  }

  // The callback holds the model strongly and the section weakly, so a running download doesn't
  // keep the section alive but can still save the choice.
  void showPinholeDownloadForVBModel(const ModelPtr& model) {
    auto weak = this->weakSelf(this);
    showPinholePrompt(parentWindow(), [weak, model](VLDownloadResult result) {
      auto self = weak.lock();
      if (!self) {
        // A page closed meanwhile still gets the background.
        if (result == VLDownloadResultSucceeded)
          if (auto manager = VLRouterCenter::shared().singletonForProtocol<Manager>())
            manager->saveVBSettingWithItem(model);
        return;
      }
      // The tile was marked before the prompt, but the setting was not saved; any result but
      // success therefore rebuilds from the manager's items.
      if (result != VLDownloadResultSucceeded) return self->refreshDataAndReloadUI();
      // Saved before reloadData, so the list is rebuilt from a manager that has already been given
      // the new choice.
      if (auto manager = self->mgr()) manager->saveVBSettingWithItem(model);
      self->reloadData();
      if (auto view = self->collectionView()) view->reloadData();
    });
  }

  // The green-screen footer, for this section or the last category section.
  std::shared_ptr<NSView> greenScreenFooterForCollectionView(const std::string& kind,
                                                             const NSIndexPath& indexPath) override {
    (void)kind, (void)indexPath;
    // A new view each time, so state, tooltip and focus are set from scratch and nothing carries
    // over from an earlier footer.
    auto footer = VLVirtualEffectsSwitchView::make<typename Copy::SwitchView>();
    auto manager = mgr();
    std::string title = localizedString("LN_HaveGreenScreen_57873");
    bool enabled = btnGreenScreenEnabled();
    footer->titleButton()->setTitle(title);
    footer->titleButton()->setEnabled(enabled);
    const auto& roundSwitch = footer->roundSwitch();
    roundSwitch->setAccessibilityLabel(title);
    roundSwitch->setEnable(enabled);
    // The switch shows the inverse of the stored value: smart keying on gives Off. Without a
    // manager it shows On, but disabled.
    roundSwitch->setState(manager && manager->vbSettingIsUseSmartVB() ? NSControlStateValueOff : NSControlStateValueOn);
    auto weak = this->weakSelf(this);
    // The footer may outlive the section, so the action holds the section weakly and does nothing
    // once it is gone.
    roundSwitch->setAction([weak](NSControl& sender) {
      if (auto self = weak.lock()) self->onBtnHaveGreenScreen(static_cast<VLVirtualEffectsRoundSwitch&>(sender));
    });
    // Gives the reason for the disabled switch. The order matters when several hold: a forced
    // background comes before blur, and blur before an open avatar.
    if (!enabled && manager) {
      if (manager->isForceEnableVideoVirtualBkgnd())
        roundSwitch->setToolTip(localizedString("LN_Tip_ForceVB_GreenScreenDisable_359026"));
      else if (manager->vbSettingIsUseBlur())
        roundSwitch->setToolTip(localizedString("LN_TipGreenScreenDisable_229622"));
      else if (manager->is3DAvatarOpened())
        roundSwitch->setToolTip(localizedString("LN_Tip_Using_Avatars_GreenScreenDisable_1063103"));
    }
    footer->setNeedHelpIcon(true);
    NSMutableAttributedString help(localizedString("LN_UsingAgreenScreen_166948") + "\n",
                                   attributesWithColor(vlPopoverTextColor(), kHelpFontSize, false));
    NSStringAttributes link;
    link.font = NSFont::systemFontOfSize(kHelpFontSize);
    link.link = VLVirtualEffectsHelpLinks::greenScreenURL();
    link.underlineColor = NSColor::clearColor();
    std::string learnMore = localizedString("LN_SettingsLearnMore_167323");
    // The text is passed by pointer and appended only afterwards, so a change the helper makes to
    // it shows up in the link.
    VeltSDKSettingHelper::hideLearnMoreBtn(kHideLearnMoreKey, &learnMore);
    help.appendString(learnMore, link);
    footer->helpButton()->setHelpAttributedString(std::move(help));
    // Works once: the flag is cleared as it is used, so later rebuilds of the footer don't pull
    // the focus back.
    if (foucsOnGreenScreenSwitch_) {
      foucsOnGreenScreenSwitch_ = false;
      if (auto view = this->collectionView())
        if (auto window = view->window()) window->makeFirstResponder(roundSwitch);
    }
    return footer;
  }

  // The order of checks matters. A forced background or an open avatar disables the switch
  // outright; after that, isImmersiveDisableVB() enables it before blur is looked at, so blur
  // counts only outside that case.
  bool btnGreenScreenEnabled() {
    auto manager = mgr();
    if (!manager) return false;
    if (manager->isForceEnableVideoVirtualBkgnd()) return false;
    if (manager->is3DAvatarOpened()) return false;
    if (manager->isImmersiveDisableVB()) return true;
    return !manager->vbSettingIsUseBlur();
  }

  // The switch says the user has a green screen: on means smart keying off.
  void onBtnHaveGreenScreen(VLVirtualEffectsRoundSwitch& roundSwitch) {
    // The kind of the current background drives the support check and the prompt below, so without
    // a setting the handler stops here.
    auto setting = Copy::backend().backgroundSetting();
    if (!setting) return;
    auto manager = mgr();
    if (!manager) return;
    // Turning the switch on needs no component, so this path saves and leaves early.
    if (roundSwitch.state() == NSControlStateValueOn) {
      manager->saveVBSettingForIsUseSmartVB(false);
      foucsOnGreenScreenSwitch_ = true;
      return;
    }
    // Type 2 asks for video support, and other types ask for the general one.
    constexpr std::int32_t kKindVideo = 2;
    bool supported = setting->type == kKindVideo ? manager->isSupportSmartVirtualBackgroundVideo()
                                                 : manager->isSupportSmartVirtualBackground();
    // Prompts only if keying is supported, the type is not 0 and the component is missing;
    // otherwise the choice is saved directly.
    if (supported && setting->type != 0 && !isInstalled(kPinholeType)) {
      // The callback holds the section strongly, so the choice is saved even if the page lets go
      // of it during the download. The switch is held weakly, as a rebuilt footer replaces it.
      auto self = this->strongSelf(this);
      auto weakSwitch = std::weak_ptr<VLVirtualEffectsRoundSwitch>(
          std::static_pointer_cast<VLVirtualEffectsRoundSwitch>(roundSwitch.shared_from_this()));
      auto window = this->scene() == kSceneHostPage ? nullptr : roundSwitch.window();
      showPinholePrompt(window, [self, weakSwitch](VLDownloadResult result) {
        if (result == VLDownloadResultSucceeded) {
          self->foucsOnGreenScreenSwitch_ = true;
          if (auto m = self->mgr()) m->saveVBSettingForIsUseSmartVB(true);
        } else if (auto s = weakSwitch.lock()) {
          // Smart keying was not turned on, so the switch goes back to On to match the stored
          // value.
          s->setState(NSControlStateValueOn);
        }
      });
      return;
    }
    foucsOnGreenScreenSwitch_ = true;
    // The smart value is stored first; only then, if keying is unsupported, is the manager asked
    // to fall back to none.
    manager->saveVBSettingForIsUseSmartVB(true);
    if (!supported) manager->saveVBSettingToNoneIfNeed();
  }

  bool isOnDemandComponentInstalled() { return isInstalled(kComponentsPackageType); }

  // Does nothing while the components package is missing or once the page is gone.
  void handleCreateAction() {
    if (!isOnDemandComponentInstalled()) return;
    if (auto d = actionDelegate()) d->vbViewModelRequestCreateBackground();
  }

  void downloadFinishedWithType(std::uint64_t type, std::uint64_t result, std::uint64_t reason,
                                const std::shared_ptr<NSError>& error) override {
    (void)error;
    // Another download type, a failure, or a success that brought nothing new is ignored.
    if (type != kComponentsPackageType || result != VLDownloadResultSucceeded || reason == kReasonAlreadyNewest) return;
    // A hidden page, or one without a window, is not refreshed from here.
    if (!isWindowVisible()) return;
    refreshDataAndReloadUI();
  }

  // Only a model with a background path reaches the manager; other items are ignored.
  void deleteVBItemWithModel(const ItemModel& item) override {
    auto model = std::dynamic_pointer_cast<Model>(item);
    if (!model || !model->hasVBPath()) return;
    if (auto manager = mgr()) manager->deleteVBItemWithModel(model);
  }

  // Adding backgrounds, the section's alerts and the notes it follows.
  void handleAddActionFromView(const std::shared_ptr<NSView>& view);
  void addNewVB(bool images);
  void addCustomImages(const std::vector<std::string>& paths);
  void addCustomImageWithItems(const std::vector<ModelPtr>& models);
  void addCustomVideo(const std::string& path);
  bool addCustomVideoToLocalSetting(const std::string& path);
  bool isAlreadyExistsItem(const std::string& path);
  const std::shared_ptr<VLAlertPanel>& alertPanel();
  const std::shared_ptr<VLAlertPanel>& alertPanelAlready();
  const std::shared_ptr<VLAlertPanel>& deletedAlertPanel();
  void closeAlertPanel() { closePanel(alertPanel_); }
  void closeAlertPanelAlready() { closePanel(alertPanelAlready_); }
  void closeDeletedAlertPanel() { closePanel(deletedAlertPanel_); }
  // The alert is closed before the new choice starts, and false asks for a video rather than
  // images.
  void onChooseAnotherVideo() {
    closeAlertPanel();
    addNewVB(false);
  }
  void showActivityIndicator();
  void hideActivityIndicator();
  const std::shared_ptr<VLActivityIndicator>& activityIndicator() const { return activityIndicator_; }
  const std::shared_ptr<NSOpenPanel>& openPanel() const { return openPanel_; }
  const std::shared_ptr<VLHMenu>& addMenu();
  void noteVBVideoNote(const NSNotification& note);
  void virtualBackgroundDownloadDidFinish(const NSNotification& note);
  void webImageDidDownloaded(const NSNotification& note);
  void reloadDataPreservingSelectionWithGUID(const std::string& guid, const std::string& path, bool requireDownloading);

 protected:
  // Looked up on each call instead of stored. It can be null, so callers check it.
  std::shared_ptr<Manager> mgr() const { return VLRouterCenter::shared().singletonForProtocol<Manager>(); }
  ItemModel tileModelAt(const NSIndexPath& indexPath) const override { return modelAt(indexPath); }
  std::shared_ptr<NSView> sectionHeader() override { return VLVEBackgroundsHeader(); }
  std::shared_ptr<VLVirtualEffectsVBCategoryDelegate> tilesDelegate() override { return self(); }

 private:
  static constexpr std::int64_t kSceneHostPage = 3;
  void start();
  std::shared_ptr<VLVirtualEffectsVBViewModel> self() { return this->strongSelf(this); }
  ModelPtr modelAt(const NSIndexPath& indexPath) const {
    // Checked as signed numbers first: a negative index cast to size_t would become a huge one.
    // Null tells the caller there is no tile.
    if (indexPath.item < 0 || indexPath.item >= static_cast<std::int64_t>(dataSource_.size())) return nullptr;
    return dataSource_[static_cast<std::size_t>(indexPath.item)];
  }
  // A missing download service counts as not installed, so callers prompt or refuse instead of
  // going on.
  static bool isInstalled(VLDownloadType type) {
    auto downloads = VLRouterCenter::shared().singletonForProtocol<VLOndemandProtocol>();
    return downloads && downloads->isInstalledForType(type);
  }
  std::shared_ptr<NSWindow> window() const {
    auto view = this->collectionView();
    return view ? view->window() : nullptr;
  }
  bool isWindowVisible() const {
    auto w = window();
    return w && w->isVisible();
  }
  // Prompts stand alone on a host page, else they are sheets of the page's window.
  std::shared_ptr<NSWindow> parentWindow() const { return this->scene() == kSceneHostPage ? nullptr : window(); }
  // done runs when the panel reports a result. With no service or no panel it is not called, so
  // nothing that must happen in every case belongs in it.
  void showPinholePrompt(const std::shared_ptr<NSWindow>& window, std::function<void(VLDownloadResult)> done) {
    auto panels = VLRouterCenter::shared().singletonForProtocol<VLDownloadViewMgrProtocol>();
    auto panel = panels ? panels->dialogueForType(VLDownloadDialogueTypeVirtualBackground) : nullptr;
    if (!panel) return;
    panel->downloadInWindow(window, nullptr, [done](VLDownloadResult result, NSErrorPtr) { done(result); });
  }
  // Makes a separate tile for the add action and sizes it by hand, since the collection view does
  // not lay this one out.
  std::shared_ptr<NSView> addTileView(const ModelPtr& model, const NSIndexPath& indexPath) {
    auto tile = collectionViewItemForVBModel(model, indexPath, 1);
    tile->view()->setFrameSize(this->sizeForItemAtIndexPath(indexPath));
    return tile->view();
  }
  void showPanel(const std::shared_ptr<VLAlertPanel>& panel);
  // Null and hidden panels are left alone, so the close methods can be called before a panel was
  // ever made.
  void closePanel(const std::shared_ptr<VLAlertPanel>& panel) {
    if (panel && panel->isVisible()) panel->close();
  }
  // Data comes before the view, which reads its counts and tiles from the rebuilt lists. The page
  // is not told about changed category sections here; refreshDataAndReloadUI does that.
  void reloadBoth() {
    reloadData();
    if (auto view = this->collectionView()) view->reloadData();
  }

  // Set when the switch is used, and consumed by the next footer that is built.
  bool foucsOnGreenScreenSwitch_ = false;
  std::weak_ptr<VLVirtualEffectsVBViewModelActionDelegate> actionDelegate_;
  std::vector<std::shared_ptr<Category>> categorySections_;
  // allItems_ holds the models in input order, dataSource_ only those shown in this section. Both
  // point to the same objects, and an index path for this section counts in dataSource_.
  std::vector<ModelPtr> dataSource_, allItems_;
  std::shared_ptr<VLAlertPanel> alertPanel_, alertPanelAlready_, deletedAlertPanel_;
  std::shared_ptr<VLActivityIndicator> activityIndicator_;
  std::shared_ptr<NSOpenPanel> openPanel_;
  std::shared_ptr<VLHMenu> addMenu_;
};

#include "VirtualEffects/Model/VLVirtualEffectsVBViewModel+AddAction.h"
