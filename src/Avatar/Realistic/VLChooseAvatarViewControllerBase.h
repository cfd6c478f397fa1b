/*
 * Declares the appearance step as a template, so that each process supplies its own types through
 * Copy and shares the behaviour. The bodies are in the +UI header; including this one gives
 * declarations only, and a source file has to instantiate the template. Control enters through the
 * view's lifecycle, through clicks and arrow keys, and through process events, and the refresh
 * methods turn the resulting state into texts and flags. The result leaves through the weak
 * delegate when Continue is clicked.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "AppKit/NSEvent.h"
#include "AppKit/NSProgressIndicator.h"
#include "Helper/VLVideoEventProtocol.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLBaseViewController.h"
#include "Starling/VLButton.h"
#include "Starling/VLLabel.h"

// Step 1 of the realistic-avatar flow: up to three image cards (Realistic
// and Stylized, the AI avatars, and Cartoon while custom cartoon avatars
// are on), a line that says why creating is blocked or gives the policy,
// and Continue. The choice is the cards' selected flags alone; every
// appearance and every video-model event reset it. It asks the copy's
// backend, effects manager and the meeting state afresh each time (Copy:
// ChooseAvatarDelegate, backend(), Events, EffectsManager). Main thread only:
// process events come through the flow's event hook.
template <class Copy>
class VLChooseAvatarViewControllerBase : public VLBaseViewController, public Copy::Events, public VLVideoEventProtocol {
 public:
  // The copy's class this template is the base of.
  using Self = typename Copy::ChooseAvatar;
  using Delegate = typename Copy::ChooseAvatarDelegate;
  using EventProtocol = typename Copy::Events;

  // Image resource names. The realistic preview also sets the height of all three cards, so
  // replacing it with other proportions changes the whole row.
  static constexpr const char* kRealisticImage = "realistic_avatar_preview";
  static constexpr const char* kStylizedImage = "setting_avatar_stylized_preview";
  static constexpr const char* kCartoonImage = "cartoon_avatar_preview";
  static constexpr const char* kBadgeImage = "realistic_avatar_aik_icon";
  // Keys looked up through localizedString when a view is made or refreshed; they are not shown as
  // they stand.
  static constexpr const char* kRealisticKey = "LN_Realistic_Avatar_1107967";
  static constexpr const char* kStylizedKey = "LN_Stylized_Avatar_1107967";
  static constexpr const char* kCartoonKey = "LN_Cartoon_Avatar_1107967";
  static constexpr const char* kBadgeKey = "LN_RA_AI_Avatar_1107967";
  static constexpr const char* kPolicyKey = "LN_RA_Introduction_Page_Policy_1107967";
  static constexpr const char* kInMeetingKey = "LN_RA_Introduction_Page_In_Meeting_1180280";
  static constexpr const char* kLimitKey = "LN_RA_Introduction_Page_Limit_Description_1107967";
  static constexpr const char* kCartoonLimitKey = "LN_Cartoon_Avatar_Reach_Limit_Tip_1034845";
  static constexpr const char* kGroupKey = "LN_Select_Avatar_Appearance_1034845";
  static constexpr const char* kContinueKey = "Continue";

  // Only the width is fixed; updateButtonLayout derives the height from the realistic image.
  static constexpr double kCardWidth = 203;
  // Used at the root's edges and also as the vertical space around the description and Continue.
  static constexpr double kEdgeInset = 24;
  static constexpr double kCardGap = 10;
  // Measured from the centre line to each card, so the two-card layout has twice this, 100,
  // between its cards.
  static constexpr double kCentreGap = 50;
  static constexpr double kBadgeInset = 8;
  static constexpr double kLabelGap = 4;
  static constexpr double kLabelHeight = 18;
  static constexpr double kContinueHeight = 32;
  static constexpr double kCardBorderWidth = 2;
  static constexpr double kCardRadius = 8;
  static constexpr double kBadgeRadius = 6;
  // Equal to kCardRadius, so the veil's corners follow those of the card it covers; change the two
  // together.
  static constexpr double kVeilRadius = 8;
  static constexpr double kVeilAlpha = 0.5;
  static constexpr double kBadgeAlpha = 0.8;
  static constexpr std::uint32_t kBadgeColor = 0x131619;
  // Shared by the cards and the badges, despite its name.
  static constexpr int kCardButtonStyle = 1;
  static constexpr int kContinueColorStyle = 0;
  static constexpr int kLabelTypograph = 6;
  static constexpr int kBadgeTypograph = 7;
  static constexpr int kDescriptionTypograph = 4;
  static constexpr int kImageOnly = 1;
  static constexpr int kImageRight = 3;
  // macOS virtual key codes, compared with NSEvent's keyCode. They name keys and not characters,
  // so they do not depend on the keyboard layout.
  static constexpr std::uint16_t kLeftArrow = 123;
  static constexpr std::uint16_t kRightArrow = 124;
  static constexpr std::uint16_t kDownArrow = 125;
  static constexpr std::uint16_t kUpArrow = 126;

  std::weak_ptr<Delegate> delegate() const { return delegate_; }
  // Held weakly: the step does not keep its delegate alive, so the caller must own it. An empty or
  // expired delegate makes Continue do nothing.
  void setDelegate(std::weak_ptr<Delegate> delegate) { delegate_ = std::move(delegate); }

  void viewDidLoad() override;
  void viewWillAppear() override;
  void viewWillDisappear() override;

  // These getters make their view on the first call and return the same one afterwards. They take
  // no lock, which is one reason to stay on the main thread. The reference is to the member itself
  // and lasts as long as the controller.
  const std::shared_ptr<VLButton>& realisticButton();
  const std::shared_ptr<VLButton>& stylizedButton();
  const std::shared_ptr<VLButton>& cartoonButton();
  const std::shared_ptr<VLLabel>& realisticLabel();
  const std::shared_ptr<VLLabel>& stylizedLabel();
  const std::shared_ptr<VLLabel>& cartoonLabel();
  const std::shared_ptr<VLButton>& realisticAIBadge();
  const std::shared_ptr<VLButton>& stylizedAIBadge();
  const std::shared_ptr<VLLabel>& descriptionLabel();
  const std::shared_ptr<VLButton>& continueButton();
  const std::shared_ptr<VLBaseView>& realisticLoadingOverlay();
  const std::shared_ptr<VLBaseView>& stylizedLoadingOverlay();
  const std::shared_ptr<NSProgressIndicator>& realisticIndicator();
  const std::shared_ptr<NSProgressIndicator>& stylizedIndicator();

  void setupSubviews();
  void layoutConstraints();
  // May be called again at any time on the main thread, unlike layoutConstraints, which is meant
  // for a single run.
  void updateButtonLayout();
  void updateModelDownloadStatus();
  void updateUI();
  void updateUIForAIAvatar();
  void updateUIForCartoonAvatar();
  void relayoutContinueButton();
  bool isCartoonAvatarEnabled();
  // Built anew on each call from the cartoon card's hidden flag, so do not keep the result across
  // a layout change.
  std::vector<std::shared_ptr<VLButton>> visibleAvatarCards();
  std::string accessibilityNameForCard(const VLButton& card);
  void updateRadioAccessibility();
  // A signed step within the visible cards: -1 goes back, 1 goes on, and larger steps wrap as
  // well.
  void selectAvatarCardAtOffset(std::int64_t offset);
  bool handleAvatarCardKeyDown(const NSEvent& event);

  void onRealisticButtonClicked();
  void onStylizedButtonClicked();
  void onCartoonButtonClicked();
  void onContinueButtonClicked();

  // Arrives through VLVideoEventProtocol, the other two through the copy's own events, which is
  // why the step registers twice.
  void onVirtualBackgroundSettingStatusChanged() override;
  void onVideoModelDownloaded(bool success) override;
  void onPhotorealisticAvatarDataBaseUpdated() override;

 private:
  // Takes the click handler as a member pointer and calls it only while the controller is alive.
  std::shared_ptr<VLButton> makeCard(const char* image, void (VLChooseAvatarViewControllerBase::*action)());
  std::shared_ptr<VLLabel> makeCardLabel(const char* key);
  std::shared_ptr<VLButton> makeBadge();
  std::shared_ptr<VLBaseView> makeOverlay(const std::shared_ptr<NSProgressIndicator>& spinner);
  std::shared_ptr<NSProgressIndicator> makeSpinner();
  // Changes flags only; follow it with a refresh, or the text, Continue and the focusable card lag
  // behind.
  void selectOnly(const std::shared_ptr<VLButton>& card);
  bool isCartoonAvatarReachedLimit();

  std::weak_ptr<Delegate> delegate_;
  // The view members are null until their getter first runs. Code in this class goes through the
  // getters and does not read the members directly.
  std::shared_ptr<VLButton> realisticButton_, stylizedButton_, cartoonButton_;
  std::shared_ptr<VLLabel> realisticLabel_, stylizedLabel_, cartoonLabel_;
  std::shared_ptr<VLButton> realisticAIBadge_, stylizedAIBadge_;
  std::shared_ptr<VLLabel> descriptionLabel_;
  std::shared_ptr<VLButton> continueButton_;
  std::shared_ptr<VLBaseView> realisticLoadingOverlay_, stylizedLoadingOverlay_;
  std::shared_ptr<NSProgressIndicator> realisticIndicator_, stylizedIndicator_;
};
