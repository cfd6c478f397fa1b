#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "AppKit/NSCollectionViewItem.h"
#include "AppKit/NSEvent.h"
#include "AppKit/NSImageView.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLButton.h"
#include "Starling/VLLabel.h"
#include "Starling/VLTextLabel.h"

// The card of the signed-out avatar section: avatars need an account. A
// rabbit on the left, a title, a text and a Learn more link to the help
// article on avatars; its Sign in button is laid out and hidden for good.
// Its views are made on first read and built once. Main thread only.
class VLVECollectionViewUnloginAvatarItem : public NSCollectionViewItem {
 public:
  static constexpr const char* kTitle = "LN_Gated_Avatar_Title_553850";
  static constexpr const char* kInfo = "LN_Gated_Avatar_Info_553850";
  static constexpr const char* kSignIn = "LN_Gated_Avatar_Signin_553850";
  static constexpr const char* kLearnMore = "LN_SettingsLearnMore_167323";
  static constexpr const char* kRabbitImage = "Settings_Avatar_rabbit2";
  static constexpr std::uint16_t kSpaceKey = 49;

  // Builds the view once.
  void loadViewIfNeeded();
  void loadView();
  void viewDidLoad();
  void initSubviews();
  // Space goes to the window, which moves through the page.
  void keyDown(const NSEvent& event);
  void onLearnMoreButton();

  std::int64_t scene() const { return scene_; }
  void setScene(std::int64_t scene) { scene_ = scene; }

  const std::shared_ptr<VLBaseView>& backgroundView();
  const std::shared_ptr<NSImageView>& rabbitImageView();
  const std::shared_ptr<VLLabel>& gatedAvatarLabel();
  const std::shared_ptr<VLButton>& learnMoreButton();
  const std::shared_ptr<VLButton>& signInButton();
  const std::shared_ptr<VLTextLabel>& gatedAvatarTextLabel();
  std::string signInTitle() { return signInButton()->title(); }

 private:
  bool loaded_ = false;
  std::int64_t scene_ = 0;
  std::shared_ptr<VLBaseView> backgroundView_;
  std::shared_ptr<NSImageView> rabbitImageView_;
  std::shared_ptr<VLLabel> gatedAvatarLabel_;
  std::shared_ptr<VLButton> learnMoreButton_;
  std::shared_ptr<VLButton> signInButton_;
  std::shared_ptr<VLTextLabel> gatedAvatarTextLabel_;
};
