#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "AppKit/NSImageRep.h"
#include "AppKit/NSWindow.h"
#include "Avatar/Editor/VLHumanAvatarControllerDelegateBase.h"
#include "Avatar/Editor/VLHumanAvatarEditorBackend.h"
#include "Avatar/Editor/VLHumanAvatarWindowDelegate.h"
#include "Foundation/NSObject.h"
#include "Foundation/VLClassName.h"
#include "Plover/Custom3DAvatarComponent.h"

class VLBaseViewController;

// Told once the avatar editor's window has closed.
class VLHumanAvatarDelegate {
 public:
  virtual ~VLHumanAvatarDelegate() = default;
  virtual bool respondsToHumanAvatarDidUpdate() const { return false; }
  virtual void humanAvatarDidUpdate() {}
};

// The avatar creator manager: one showing of the avatar window over the
// effects page, which page the window shows (the cartoon editor, the
// realistic flow, the meeting's photo-generated screens), every decision of
// the cartoon editor (tabs, item lists, selection, the live preview's look,
// downloads), Cancel and Apply with the thumbnail. The copy's pack names its
// classes, backend and content numbers (VLHumanAvatarMgrBase+Editor.h has
// the bodies, built once per copy in its pack's .cpp).
// Main thread only; the two element notifications may be posted from any
// thread and are brought there.
template <class Copy>
class VLHumanAvatarMgrBase : public NSObject,
                             public VLHumanAvatarWindowDelegate,
                             public VLHumanAvatarControllerDelegateBase<Copy>,
                             public Copy::FlowDelegate,
                             public Copy::RealisticProtocol {
 public:
  using Self = typename Copy::Manager;
  // Each copy's lines name the copy.
  static constexpr std::string_view kVLLogClassName = VLClassName<Self>;
  using Id = typename Copy::Id;
  using Window = typename Copy::Window;
  using Controller = typename Copy::Controller;
  using FlowController = typename Copy::FlowController;
  using Model = typename Copy::ElementModel;
  using TitleData = typename Copy::TitleData;
  using ModelPtr = std::shared_ptr<Model>;
  using TitlePtr = std::shared_ptr<TitleData>;
  // A dictionary keyed by category.
  using ModelMap = std::map<int, ModelPtr>;
  using Component = velt_data::Custom3DAvatarComponent;

  static constexpr long kSceneHostPage = 3;
  static constexpr NSRect kWindowFrame{{0, 0}, {700, 700}};
  static constexpr NSSize kCartoonSize{528, 606};
  static constexpr double kRealisticWidth = 684;
  static constexpr double kPhotoGeneratedTop = 40;
  static constexpr unsigned long kClothingTab = 16;
  static constexpr const char* kElementDownloadedNote = "k3DAvatarElementDownloaded";
  static constexpr const char* kElementDataUpdatedNote = "k3DAvatarElementDataUpdated";

  ~VLHumanAvatarMgrBase() override;

  // The owner's operations.
  std::shared_ptr<VLHumanAvatarDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(std::weak_ptr<VLHumanAvatarDelegate> delegate) { delegate_ = std::move(delegate); }
  void showHumanAvatarWindow(const std::shared_ptr<NSWindow>& window, const Id& avatarID, long scene);
  void closeHumanAvatarWindow();
  bool isHumanAvatarWindowShowing() const { return isWindowShowing_; }
  bool isCreatingRealisticAvatar() const { return contentType_ == Copy::kContentRealistic; }
  bool isCreatingCartoonAvatar() const {
    return contentType_ != 0 && (contentType_ == Copy::kContentCartoon || contentType_ == Copy::kContentPhotoGenerated);
  }
  // The user closes the window.
  void closeForTesting() { closeHumanAvatarWindow(); }

  // The window and its pages, made on first read.
  const std::shared_ptr<Window>& humanWindow();
  const std::shared_ptr<Controller>& viewController();
  const std::shared_ptr<FlowController>& creationFlowController();
  // Without making them.
  const std::shared_ptr<Window>& humanWindowIfAny() const { return humanWindow_; }
  const std::shared_ptr<Controller>& viewControllerIfAny() const { return viewController_; }
  const std::shared_ptr<FlowController>& creationFlowControllerIfAny() const { return creationFlowController_; }

  unsigned long contentType() const { return contentType_; }
  long scene() const { return scene_; }
  const Id& avatarID() const { return avatarID_; }
  std::shared_ptr<NSWindow> superWindow() const { return superWindow_.lock(); }

  // The editor data.
  const std::vector<TitlePtr>& titleDataAry() const { return titleDataAry_; }
  const TitlePtr& selectTitleModel() const { return selectTitleModel_; }
  const std::vector<ModelPtr>& elementDataAry() const { return elementDataAry_; }
  const std::map<unsigned long, std::vector<ModelPtr>>& categoryElementDic() const { return categoryElementDic_; }
  const ModelMap& selectElementDic() const { return selectElementDic_; }
  const ModelMap& elementComponentDic() const { return elementComponentDic_; }
  const ModelMap& colorComponentDic() const { return colorComponentDic_; }
  const ModelMap& effectComponentDic() const { return effectComponentDic_; }
  const std::string& autoGeneratedAdditionalDataString() const { return autoGeneratedAdditionalDataString_; }
  bool isAutoGenerated() const { return isAutoGenerated_; }

  void switchWithContentType(unsigned long type);
  bool isCartoonAvatarEditorOnScreen() const;

  // The window's report.
  bool respondsToHumanAvatarWindowHasBeenClosed() const override { return true; }
  void humanAvatarWindowHasBeenClosed() override;
  // The realistic flow's.
  bool respondsToCreationFlowControllerDidSelectCartoon() const override { return true; }
  void creationFlowControllerDidSelectCartoon() override;
  // The router event.
  void closeAIAvatarCreatingWindowIfNeed() override;

  // The editor's reports.
  void hasStartedPreview() override;
  bool respondsToSelectTitleAtIndex() const override { return true; }
  void selectTitleAtIndex(std::int64_t index) override;
  bool respondsToElementViewWillDeselectWithData() const override { return true; }
  void elementViewWillDeselectWithData(Model& data) override;
  bool respondsToElementViewDidSelectWithData() const override { return true; }
  void elementViewDidSelectWithData(Model& data) override;
  bool needShowExitView() override;
  bool respondsToHumanAvatarDidCancel() const override { return true; }
  void humanAvatarDidCancel() override;
  bool respondsToHumanAvatarDidSave() const override { return true; }
  void humanAvatarDidSave() override;

  // The element notifications, on the main thread.
  void humanAvatarElementDownloadSuccess(const nlohmann::json& userInfo);
  void humanAvatarElementDataUpdateSuccess();

  // The editor data's steps.
  static std::vector<nlohmann::json> getSegmentViewData();
  void updateSegmentData();
  void loadDefaultElementData();
  void updateElementWithCategoryTitleData();
  std::vector<ModelPtr> getElementsDataAndUpdateSelectData(const TitleData& title);
  std::vector<ModelPtr> getElementColorsDataAndUpdateSelectData(const TitleData& title);
  std::vector<ModelPtr> getElementEffectDataAndUpdateSelectData(const TitleData& title);
  void updatePreviewData(const ModelPtr& item);
  void updatePreview();
  Component getSelectComponentData() const;
  void updataHumanAvatarActiveLabel(int category);
  void updateElementItemWithData(const ModelPtr& item);
  ModelPtr fetchItemWithType(int type, int index) const;

  // The path of the new PNG; empty when nothing was written
  // (VLHumanAvatarMgrBase+Thumbnail.h).
  static std::string saveImageWithImageRep(const std::shared_ptr<NSImageRep>& rep);
  static std::string getHumanAvatarThumbnailPicPath(const Component& component);

 protected:
  // The photo-generated screens hand over an avatar to edit (meeting).
  void editAvatarFromPhotoGenerated(const Id& avatarID);
  bool editPhotoCreteAvatar() const { return editPhotoCreteAvatar_; }

 private:
  static bool isValid(const Id& id) { return id.type >= 1 && id.index >= 1; }
  // The backend's record of the copy's id.
  static VLHumanAvatarId editorID(const Id& id) { return {id.type, id.index}; }
  void listenOnce();
  std::shared_ptr<VLBaseViewController> pageOfType(unsigned long type, bool make);
  void placePage(unsigned long type, const std::shared_ptr<NSView>& view);
  void fillFromComponent(const Component& component);

  std::weak_ptr<VLHumanAvatarDelegate> delegate_;
  std::shared_ptr<Window> humanWindow_;
  std::shared_ptr<Controller> viewController_;
  std::shared_ptr<typename Copy::PhotoGeneratedController> photoGeneratedAvatarController_;
  std::shared_ptr<FlowController> creationFlowController_;
  Id avatarID_{-1, -1};
  bool isWindowShowing_ = false;
  unsigned long contentType_ = 0;
  bool editPhotoCreteAvatar_ = false;
  std::weak_ptr<NSWindow> superWindow_;
  long scene_ = 0;
  bool listening_ = false;

  std::vector<TitlePtr> titleDataAry_;
  TitlePtr selectTitleModel_;
  std::vector<ModelPtr> elementDataAry_;
  std::map<unsigned long, std::vector<ModelPtr>> categoryElementDic_;
  ModelMap selectElementDic_, elementComponentDic_, colorComponentDic_, effectComponentDic_;
  std::string autoGeneratedAdditionalDataString_;
  bool isAutoGenerated_ = false;
};

#include "Avatar/Editor/VLHumanAvatarMgrBase+Thumbnail.h"
