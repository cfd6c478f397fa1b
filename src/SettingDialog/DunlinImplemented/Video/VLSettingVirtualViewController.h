#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Helper/VLVideoEventProtocol.h"
#include "SettingDialog/Page/VLSettingItemViewController.h"

class VLVirtualEffectsPage;

// The Video & Effects page: it embeds the effects page that the effects
// manager of this process makes for the Settings tab's scene, passes its
// appear calls and the tab's requests on to it, and hands its search entries
// to the settings search. Main thread only.
class VLSettingVirtualViewController : public VLSettingItemViewController, public VLVideoEventProtocol {
 public:
  static constexpr std::int64_t kSettingTabScene = 1;

  VLSettingVirtualViewController();
  ~VLSettingVirtualViewController() override;
  // YES unless the SDK host's store holds key 21 with the value YES.
  static bool isVisible();

  // The embedded effects page; nil without an effects manager.
  const std::shared_ptr<VLVirtualEffectsPage>& contentViewController() const { return content_; }
  // Becomes a target of the video events; the tab calls it once the page is made.
  void startObservingVideoEvents();

  void viewDidLoad() override;
  void viewWillAppear() override;
  void viewDidAppear() override;
  void viewWillDisappear() override;
  void viewDidDisappear() override;
  void userWillSearch() override;
  void cleanUp() override;

  void showVB();
  void showFilters();
  void showAvatar();
  void showVirtualEffects();
  void onSearchSelect(const std::string& itemID);
  void stopPreview() override;
  void onVirtualBackgroundSettingStatusChanged() override;
  // Hands the effects page's search entries to the settings search, in
  // ascending key order.
  void addSearchablesToVUI();

  // What the page was asked to pass on, in order (tests).
  const std::vector<std::string>& requests() const { return requests_; }

 private:
  std::shared_ptr<VLVirtualEffectsPage> content_;
  std::vector<std::string> requests_;
  bool observing_ = false;
};
