#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "AppKit/NSCollectionViewItem.h"
#include "AppKit/NSEvent.h"
#include "Helper/VLVideoEventProtocol.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLButton.h"
#include "Starling/VLHelpButton.h"
#include "Starling/VLLabel.h"
#include "Starling/VLPopUpButton.h"

class IVLVirtualEffectsMgrBase;
class VLVirtualEffectsBackend;

// The three titles the height rule measures: made once per copy, never
// released, used only on the main thread.
struct VLVideoTileMeasuringBoxes {
  std::shared_ptr<VLCheckButton> hd, ratio, mirror;
};

// The Video section's one tile: the camera pop-up and the HD, original
// ratio and mirror boxes. It keeps no setting: each copy's backend is
// looked up afresh for every read and write, and what is not there leaves
// its control as it was. Main thread only.
class VLVirtualEffectsVideoTile : public NSCollectionViewItem, public VLVideoEventProtocol {
 public:
  static constexpr double kMargin = 16;
  static constexpr double kPopUpWidth = 235;
  static constexpr double kPopUpHeight = 32;
  static constexpr double kMinimumBoxWidth = 60;
  static constexpr double kHelpGap = 8;
  static constexpr double kHelpSize = 16;
  static constexpr double kOneLineHeight = 24;
  static constexpr double kTie = 0.5;
  // Telemetry names: camera chosen, original ratio, HD, mirror.
  static constexpr std::int32_t kTrackCamera = 172;
  static constexpr std::int32_t kTrackRatio = 173;
  static constexpr std::int32_t kTrackHD = 174;
  static constexpr std::int32_t kTrackMirror = 175;

  // The tile's height at the item width; needs no tile, only the copy's boxes.
  static double heightForItemWidth(VLVideoTileMeasuringBoxes& boxes, double width);
  static VLVideoTileMeasuringBoxes makeMeasuringBoxes();

  void loadViewIfNeeded();
  void loadView();
  void viewDidLoad();
  void viewWillAppear() override;
  void viewWillDisappear() override;
  // Arrows and Space go to the window, which moves through the page.
  void keyDown(const NSEvent& event);
  void initSubviews();

  void updateView();
  virtual void updateCameraDevicesPopUpButton() = 0;
  void updateOriginalRatioCheckButton();
  void updateHdCheckButton();
  void updateMirrorVideoCheckButton();
  void updateMenuAppearance();
  void onChangeMirror() override { updateMirrorVideoCheckButton(); }

  void onCameraItemSelected(NSMenuItem& item);
  void onChangeCameraByDeviceId(const std::optional<std::string>& deviceId,
                                const std::optional<std::string>& deviceName);
  virtual std::optional<std::string> getCameraDeviceIDByName(const std::string& name);
  void onOriginalRatioCheckButton(VLCheckButton& box);
  void onHdCheckButton(VLCheckButton& box);
  // The copy mirrors by the user's setting, then the previews are told.
  virtual void onMirrorVideoCheckButton(VLCheckButton& box);
  virtual bool isMeetingDisableMirror();
  virtual bool isStudioPublishing();
  virtual bool IsMySelfInVeltAppImmersiveMode();

  const std::shared_ptr<VLLabel>& cameraLabel();
  const std::shared_ptr<VLPopUpButton>& cameraDevicesPopUpButton();
  const std::shared_ptr<VLCheckButton>& hdItem();
  const std::shared_ptr<VLCheckButton>& originalRatioItem();
  const std::shared_ptr<VLCheckButton>& mirrorItem();
  const std::shared_ptr<VLHelpButton>& mirrorHelpButton();

 protected:
  // A setting as the back end reads it: on, and whether it is locked.
  struct Reading {
    bool on = false;
    bool locked = false;
  };
  // The copy's backend, which reads and writes the tile's settings, each
  // operation looking its interface up afresh.
  virtual VLVirtualEffectsBackend& copyBackend() = 0;
  // Nullopt without the backend.
  virtual std::optional<bool> readOriginalRatio();
  virtual bool writeOriginalRatio(bool on);
  virtual std::optional<Reading> readHD();
  // Asked only for a reading that is not locked where the copy says so.
  virtual bool isHDCapable(bool locked);
  virtual std::optional<bool> readHDValue();
  virtual void writeHD(bool on);
  // The interface the settings are read and written on.
  virtual bool hasBackend();
  virtual std::optional<Reading> readMirror();
  virtual std::shared_ptr<IVLVirtualEffectsMgrBase> trackingManager() = 0;
  virtual void registerTargets();
  virtual void unregisterTargets();

  // A camera's menu entry: titled with its name, its id kept when not empty.
  std::shared_ptr<NSMenuItem> addCameraItem(const std::string& name, const std::string& id);
  void trackChecked(std::int32_t name, const VLCheckButton& box);
  static void broadcast(void (VLVideoEventProtocol::*event)());

 private:
  std::shared_ptr<VLCheckButton> makeBox(const std::string& key,
                                         void (VLVirtualEffectsVideoTile::*action)(VLCheckButton&));

  bool loaded_ = false;
  std::shared_ptr<VLLabel> cameraLabel_;
  std::shared_ptr<VLPopUpButton> cameraDevicesPopUpButton_;
  std::shared_ptr<VLCheckButton> hdItem_, originalRatioItem_, mirrorItem_;
  std::shared_ptr<VLHelpButton> mirrorHelpButton_;
};
