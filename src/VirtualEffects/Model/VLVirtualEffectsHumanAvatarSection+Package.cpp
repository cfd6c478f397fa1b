// The avatar package the human avatar section needs before it applies or
// edits an avatar.

#include <utility>

#include "Base/VLDownloadPanelProtocol.h"
#include "Base/VLDownloadTypes.h"
#include "Base/VLDownloadViewMgrProtocol.h"
#include "Base/VLSettingLog.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Model/VLVirtualEffectsHumanAvatarSection.h"

namespace vl_avatar_section {

// Runs onInstalled at once when the avatar package is present; otherwise shows the avatar download
// prompt and picks a callback from its result. In the installed case onInstalled has finished
// before checkPackage returns. Through the prompt it can run later, so callbacks should hold
// weakly whatever may go away meanwhile. VLDownloadResultSucceeded leads to onInstalled and every
// other result to onFailed. When there is no prompt to show, neither callback runs. videoModelPath
// only changes the wording of the log line.
void checkPackage(const std::shared_ptr<NSWindow>& parent, bool videoModelPath, std::function<void()> onInstalled,
                  std::function<void()> onFailed) {
  if (VLVEAvatarPackageInstalled()) {
    onInstalled();
    return;
  }
  auto prompts = VLRouterCenter::shared().singletonForProtocol<VLDownloadViewMgrProtocol>();
  auto prompt = prompts ? prompts->dialogueForType(VLDownloadDialogueTypeAvatar) : nullptr;
  if (!prompt) return;
  prompt->downloadInWindow(parent, nullptr,
                           [videoModelPath, onInstalled = std::move(onInstalled), onFailed = std::move(onFailed)](
                               VLDownloadResult result, NSErrorPtr) {
                             auto code = static_cast<unsigned long>(result);
                             if (videoModelPath)
                               VLSettingLog("download plugin result:%lu", code);
                             else
                               VLSettingLog("download plugin result = %lu", code);
                             if (result == VLDownloadResultSucceeded)
                               onInstalled();
                             else
                               onFailed();
                           });
}

}  // namespace vl_avatar_section
