#pragma once

#include <memory>

// The main window's onboarding view, which shows the user's picture.
class VLHomeOnboardingController {
 public:
  virtual ~VLHomeOnboardingController() = default;
  virtual void updateAvatarImage() = 0;
};

// The main window's home tab, a singleton of the main application's router.
class IVLHomeTab {
 public:
  virtual ~IVLHomeTab() = default;
  // None before the home tab has built it.
  virtual std::shared_ptr<VLHomeOnboardingController> onboardingController() = 0;
};
