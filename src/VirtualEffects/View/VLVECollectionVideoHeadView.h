#pragma once

#include <memory>

#include "Starling/VLBaseView.h"
#include "Starling/VLHelpButton.h"
#include "Starling/VLLabel.h"

// The Video section's header: the title on the left, and on the right a
// line for users who cannot see their video with a help icon whose text
// links to the support site (the government one for government accounts).
// The link is chosen once, when the help is built, so a reused header keeps
// it. The government question is the process's.
class VLVideoSectionHeadView : public VLBaseView {
 public:
  static constexpr double kTitleInset = 5;
  static constexpr double kHelpRightInset = 16;
  static constexpr double kTroubleGap = 7;
  static constexpr double kHelpFontSize = 13;

  explicit VLVideoSectionHeadView(NSRect frame = {}) : VLBaseView(frame) {}
  // Adds and lays out the three views.
  void configUI();
  virtual bool isGovUser() = 0;

  const std::shared_ptr<VLLabel>& titleLabel();
  const std::shared_ptr<VLLabel>& notSeeVideLabel();
  const std::shared_ptr<VLHelpButton>& notSeeVideHelpButton();
  void setTitleLabel(std::shared_ptr<VLLabel> label) { titleLabel_ = std::move(label); }
  void setNotSeeVideLabel(std::shared_ptr<VLLabel> label) { notSeeVideLabel_ = std::move(label); }
  void setNotSeeVideHelpButton(std::shared_ptr<VLHelpButton> button) { notSeeVideHelpButton_ = std::move(button); }

 private:
  std::shared_ptr<VLLabel> titleLabel_;
  std::shared_ptr<VLLabel> notSeeVideLabel_;
  std::shared_ptr<VLHelpButton> notSeeVideHelpButton_;
};

// The meeting's header: a stand-alone meeting asks its conference context,
// any other process the main application's web service.
class VLVECollectionVideoHeadView : public VLVideoSectionHeadView {
 public:
  template <class View = VLVECollectionVideoHeadView>
  static std::shared_ptr<View> make() {
    auto view = std::make_shared<View>();
    view->configUI();
    return view;
  }
  bool isGovUser() override;
};

// The main process's header always asks the web service.
class VLSTVirtualEffectsCollectionVideoHeadView : public VLVECollectionVideoHeadView {
 public:
  bool isGovUser() override;
};
