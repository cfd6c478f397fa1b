#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Starling/VLBaseViewController.h"

// The hosts the user allowed to unmute them, shown as the Settings window's
// alert view: each can be removed after the user confirms. Once it has taken
// itself off the window it runs its relayout block, so the meeting panel
// shows the new list.
class VLUnmuteAudioPrivacyViewController : public VLBaseViewController {
 public:
  struct Host {
    std::string hostID;
    std::string hostName;
    bool operator==(const Host&) const = default;
  };

  void setRelayoutBlock(std::function<void()> block) { relayoutBlock_ = std::move(block); }
  // The hosts as the settings service's context lists them now.
  std::vector<Host> hosts() const;
  // The user confirmed removing the host at the index; NO when there is none
  // or the service refused.
  bool removeHostAtIndexConfirmed(std::size_t index);
  // Leaves the window's alert view (when it is this view), then relayouts.
  void dismiss();
  void loadView() override;

 private:
  std::function<void()> relayoutBlock_;
};
