#pragma once

#include <memory>
#include <optional>
#include <string>

#include "App/HostEventProtocols.h"
#include "Foundation/VLClassName.h"
#include "Helper/VLVideoEventProtocol.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLBaseViewController.h"
#include "VirtualEffects/View/Preview/VLVideoPreviewLog.h"

// The user's own camera, live in a black, round-cornered view: started when
// the view appears, stopped when it goes, when the application quits or
// when the controller is released, and following the module's camera
// events while shown. One implementation over a back end per process
// (Backend: start, stop, size change, and whether the host's camera
// status is followed, with the camera-running query it needs).
template <class Backend>
class VLVideoPreviewControllerCore : public VLBaseViewController, public VLAppProtocol, public VLVideoEventProtocol {
 public:
  static constexpr double kCornerRadius = 12;

  ~VLVideoPreviewControllerCore() override;
  // The view is built in code.
  std::optional<std::string> nibName() const { return std::nullopt; }
  void viewDidLoad() override;
  // Router targets while shown; the preview runs from did-appear to will-disappear.
  void viewWillAppear() override;
  void viewDidAppear() override;
  void viewWillDisappear() override;
  // The preview fills the controller's view.
  virtual void initSubviews();
  // Starts or stops the preview in videoPreview; asking for the state it
  // is in only logs.
  void setPreviewing(bool previewing);
  bool previewing() const { return previewing_; }
  // Redraws what a subclass lays over the picture.
  virtual void updateView() {}
  // The preview view changed size.
  void viewFrameSizeDidChanged();

  void startPreview() override;
  void stopPreview() override;
  void updatePreview() override;
  void onChangeMirror() override;
  void onCameraStatusChanged(long status) override;
  void applicationWillTerminate(const NSNotification& notification) override;

  // Made on first read and kept: the very view the camera is drawn in. A
  // subclass may hand out its own.
  virtual const std::shared_ptr<VLBaseView>& videoPreview();
  void setVideoPreview(std::shared_ptr<VLBaseView> view) { videoPreview_ = std::move(view); }
  Backend& previewBackend() { return backend_; }
  const Backend& previewBackend() const { return backend_; }

  // The camera statuses the host posts.
  static constexpr long kCameraStopped = 0;
  static constexpr long kCameraStarted = 1;
  static constexpr long kCameraStatusIgnored = 26;

 protected:
  // "<Class: address>", as a log's "self=%@" shows the controller.
  std::string selfDescription() const;
  // A log line of one of this class's operations.
  VLVideoPreviewLog logOf(const char* selector) const {
    return {std::string("-[") + VLClassName<typename Backend::Controller> + " " + selector + "]", selfDescription()};
  }
  // YES while the view is in a window on screen; a view in no window counts as hidden.
  bool isInVisibleWindow();

 private:
  // The release stops the preview without calling overridden steps.
  void switchPreviewing(bool wanted, bool redraw);

  std::shared_ptr<VLBaseView> videoPreview_;
  bool previewing_ = false;
  Backend backend_;
  mutable std::string className_;
  bool releasing_ = false;
};

#include "VirtualEffects/View/Preview/VLVideoPreviewControllerCore+Previewing.h"
