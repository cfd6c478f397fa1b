/*
 * Holds what the wizard found out about the camera, speaker and microphone and shows it as a page
 * of labels and marks. Whoever opens the page gets it from create(), then hands over the three
 * results, the device names, the delegate and the block through setters. Those setters only store
 * their value and touch no view, so a value set after the page is drawn shows up only when the
 * views are refreshed. The delegate is kept weakly, while the views and the block belong to the
 * page.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Starling/VLBaseViewController.h"

class NSControl;
class NSImageView;
class VLButton;
class VLLabel;
class VLTextLabel;
class VLWizardEnvironmentDelegate;

// The wizard's result page: a verdict, one row per device with a pass or
// fail mark, the support message, and End Test, which reports the results
// to the meeting. Main thread only.
class VLWizardResultViewController : public VLBaseViewController {
 public:
  // Builds the view.
  static std::shared_ptr<VLWizardResultViewController> create();
  ~VLWizardResultViewController() override;
  void loadView() override;
  void viewDidLoad() override;
  void cleanUp();

  void updateUI();
  std::string accessibilityLabel() const;
  void onEndBtn(NSControl* sender);
  void resetData();
  // The meeting's support address; empty when it gives none.
  std::string policyLink();

  // The page does not keep the delegate alive, so each use has to lock the pointer and cope with
  // null.
  void setEnvDelegate(std::weak_ptr<VLWizardEnvironmentDelegate> delegate) { envDelegate_ = std::move(delegate); }
  void setIsTestMeeting(bool on) { isTestMeeting_ = on; }
  void setCameraResult(bool ok) { cameraResult_ = ok; }
  void setSpeakerResult(bool ok) { speakerResult_ = ok; }
  void setMicResult(bool ok) { micResult_ = ok; }
  void setCameraName(std::string name) { cameraName_ = std::move(name); }
  void setSpkName(std::string name) { spkName_ = std::move(name); }
  void setMicName(std::string name) { micName_ = std::move(name); }
  // Whatever the block captures lives until the block is replaced or the page goes. A block that
  // captured this page strongly would keep it alive for good.
  void setEndTstBlock(std::function<void()> block) { endTstBlock_ = std::move(block); }

  // These getters return references to the members themselves, valid only while the page exists,
  // and the pointers are null until a view has been assigned.
  const std::shared_ptr<VLLabel>& mainTitle() const { return mainTitle_; }
  const std::shared_ptr<VLTextLabel>& subTitle() const { return subTitle_; }
  const std::shared_ptr<VLLabel>& cameraTitle() const { return cameraTitle_; }
  const std::shared_ptr<VLLabel>& speakerTitle() const { return speakerTitle_; }
  const std::shared_ptr<VLLabel>& micTitle() const { return micTitle_; }
  const std::shared_ptr<VLLabel>& cameraLabel() const { return cameraLabel_; }
  const std::shared_ptr<VLLabel>& speakerLabel() const { return speakerLabel_; }
  const std::shared_ptr<VLLabel>& micLabel() const { return micLabel_; }
  const std::shared_ptr<NSImageView>& cameraState() const { return cameraState_; }
  const std::shared_ptr<NSImageView>& speakerState() const { return speakerState_; }
  const std::shared_ptr<NSImageView>& micState() const { return micState_; }
  const std::shared_ptr<VLButton>& endBtn() const { return endBtn_; }

 private:
  std::shared_ptr<VLLabel> labelWithString(const std::string& text);
  void policayAttributedString();
  // Places a device row against its title.
  void placeRow(const std::shared_ptr<VLLabel>& title, const std::shared_ptr<VLLabel>& label,
                const std::shared_ptr<NSImageView>& state);
  void placeSpeakerTitle(double gap);
  void markRow(const std::shared_ptr<VLLabel>& label, const std::shared_ptr<NSImageView>& state, bool passed,
               bool fixedColours, const std::string& name);

  std::weak_ptr<VLWizardEnvironmentDelegate> envDelegate_;
  bool isTestMeeting_ = false;
  // All start as false, so a result that was never set reads as a failure, not as untested.
  bool cameraResult_ = false, speakerResult_ = false, micResult_ = false;
  std::string spkName_, micName_, cameraName_;
  std::function<void()> endTstBlock_;
  std::shared_ptr<VLLabel> mainTitle_;
  std::shared_ptr<VLTextLabel> subTitle_;
  std::shared_ptr<VLLabel> cameraTitle_, speakerTitle_, micTitle_;
  std::shared_ptr<VLLabel> cameraLabel_, speakerLabel_, micLabel_;
  std::shared_ptr<VLButton> endBtn_;
  std::shared_ptr<NSImageView> cameraState_, speakerState_, micState_;
};
