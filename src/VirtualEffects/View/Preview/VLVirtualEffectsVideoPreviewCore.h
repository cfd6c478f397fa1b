#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "AppKit/NSControl.h"
#include "AppKit/NSGeometry.h"
#include "Foundation/VLClassName.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLButton.h"
#include "Starling/VLHelpButton.h"
#include "Starling/VLLabel.h"
#include "VirtualEffects/View/Preview/VLVideoPreviewLog.h"

// The Background & Effects page's preview: the process's camera preview
// (Backend::Controller) with a rotate button, and a strip with the key
// colour while a colour-keyed background is in use, from which a pick mode
// chooses the key colour with the next click on the picture (a click
// elsewhere cancels). The preview's backend does rotation, mirror, the key
// colour, the picking switch and the meeting window's facts. Whether
// picking is on is the effects manager's.
template <class Backend>
class VLVirtualEffectsVideoPreviewCore : public Backend::Controller, public Backend::EventHandlingViewDelegate {
 public:
  using Base = typename Backend::Controller;
  using EventHandlingView = typename Backend::EventHandlingView;

  ~VLVirtualEffectsVideoPreviewCore() override;
  // The root view hands its clicks and cursor rectangles to the controller.
  void loadView() override;
  void initSubviews() override;
  // Both leave pick mode without telling the meeting.
  void viewWillAppear() override;
  void viewWillDisappear() override;
  void updateView() override;
  // Image and visibility of the rotate button.
  void updateRotateButton();
  // Visibility of the strip and the colour it shows.
  void updatePickColorView();
  // A quarter turn of the picture, stored for its camera.
  void onRotateButton(NSControl& sender);
  std::string currentAXRotateString();
  void onPickColorButtonHovered(NSControl& sender);
  void onPickColorButtonClicked(NSControl& sender);
  void setVBColorSelectMode(bool on);
  // The pointer to the middle of the preview.
  void centerCursor();
  void beginSelectReplaceVBColor();
  // The colour at a point of the view (top-left origin) becomes the key colour.
  void updateSharingDocGreenVBColorPosition(NSPoint point, NSView& view);
  void endSelectReplaceVBColorWithPoint(NSPoint point);
  void cancelSelectReplaceVBColor();
  // A click of pick mode; NO when picking is off.
  bool eventHandlingView(EventHandlingView& view, const NSEvent& mouseDown) override;
  // The crosshair over the view while picking, else the arrow.
  void eventHandlingView(EventHandlingView& view, EventHandlingView& resetCursorRects) override;

  // Made on first read and kept.
  const std::shared_ptr<VLButton>& rotateButton();
  const std::shared_ptr<VLBaseView>& pickColorBgView();
  const std::shared_ptr<VLLabel>& pickColorLabel();
  const std::shared_ptr<VLHelpButton>& pickColorButton();
  void setRotateButton(std::shared_ptr<VLButton> button) { rotateButton_ = std::move(button); }
  void setPickColorBgView(std::shared_ptr<VLBaseView> view) { pickColorBgView_ = std::move(view); }
  void setPickColorLabel(std::shared_ptr<VLLabel> label) { pickColorLabel_ = std::move(label); }
  void setPickColorButton(std::shared_ptr<VLHelpButton> button) { pickColorButton_ = std::move(button); }
  // The event monitor's id while picking; nil otherwise.
  const std::optional<std::string>& localEventMonitorID() const { return localEventMonitorID_; }
  void setLocalEventMonitorID(std::optional<std::string> id) { localEventMonitorID_ = std::move(id); }

  static constexpr const char* kPreviewClosedNotification = "kVBSettingPreviewClosed";
  static constexpr const char* kRotateText = "LN_Rotate90_24559";

 private:
  VLVideoPreviewLog effectsLogOf(const char* selector) const {
    return {std::string("-[") + VLClassName<typename Backend::EffectsController> + " " + selector + "]",
            this->selfDescription()};
  }
  void invalidateRootCursorRects();
  bool stripShown();

  std::optional<std::string> localEventMonitorID_;
  std::shared_ptr<VLButton> rotateButton_;
  std::shared_ptr<VLBaseView> pickColorBgView_;
  std::shared_ptr<VLLabel> pickColorLabel_;
  std::shared_ptr<VLHelpButton> pickColorButton_;
  // The manager's picking flag was set by this controller: a release puts it back.
  bool setPicking_ = false;
};

#include "VirtualEffects/View/Preview/VLVirtualEffectsVideoPreviewCore+Picking.h"
#include "VirtualEffects/View/Preview/VLVirtualEffectsVideoPreviewCore+Views.h"
