/*
 * Lists the local files of chat sessions and cleans up the chosen ones through the chat module.
 * Loading turns the module's records into plain page data. Cleanup flattens the chosen sessions
 * into folder paths and hands them over, then carries progress and result to the main thread,
 * where the shared data model is updated. Success also shows and speaks the freed size. Both
 * operations call a given completion even when the module is missing, so a page can end its
 * waiting state.
 */
#include "App/VLChatUIInterfaceProtocol.h"
#include "Base/VLSettingLog.h"
#include "Curlew/CHiveChatSettingDataModel.h"
#include "Dispatch/Dispatch.h"
#include "Foundation/NSString.h"
#include "Helper/VLSTChatHelper.h"
#include "Helper/VLTextPlaceholder.h"
#include "SettingAPI/IVLSettingWindow.h"
#include "Starling/PVLToastCoordinator.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLSpeecher.h"
#include "Starling/VLToast.h"
#include "Starling/VLUtil.h"

namespace {
constexpr const char* kCleanupToastID = "chat_storage_cleanup_success";
constexpr double kCleanupToastSeconds = 4.0;

std::shared_ptr<VLChatUIInterfaceProtocol> chatUI() {
  return VLRouterCenter::shared().singletonForProtocol<VLChatUIInterfaceProtocol>();
}

CHiveChatSettingDataModel& model() { return *CHiveChatSettingDataModel::GetInstance(); }

// "%1$@ of %2$@" and the like: each placeholder in turn gets the next value.
std::string fill(std::string text, std::initializer_list<std::string> values) {
  // With the values 3 and 10, "%1$@ of %2$@" becomes "3 of 10". The text is rewritten after each
  // value, so the order of the list matters.
  for (const auto& value : values) text = VLReplaceFirstPlaceholder(text, {"%1$@", "%2$@", "%@", "%d", "%lu"}, value);
  return text;
}
}  // namespace

void VLSTChatHelper::loadChatStorageDataWithCompletion(StorageCompletion completion) {
  auto ui = chatUI();
  // Without the chat module the completion runs before this call returns. Otherwise it runs on the
  // thread the module calls back on.
  if (!ui) {
    if (completion) completion({});
    return;
  }
  ui->getAllSessionStorageInfosWithProgress(nullptr, [completion](const VLChatUIInterfaceProtocol::Infos& infos,
                                                                  const std::optional<std::string>& error) {
    if (error) {
      VLSettingLog("Error getting storage info: %s", error->c_str());
      if (completion) completion({});
      return;
    }
    std::vector<ChatChannelStorageData> sessions;
    for (const auto& info : infos) {
      if (!info) continue;
      ChatChannelStorageData data;
      // A missing name gets a localized fallback, while a name that is not valid UTF-8 becomes
      // empty.
      data.displayName = info->displayName ? *info->displayName : localizedString("LN_IM_UnAvailableSessions_1112724");
      if (!NSStringIsValidUTF8(data.displayName)) data.displayName.clear();
      data.sessionId = info->sessionId.value_or("");
      // Null or badly encoded paths are dropped, but the session stays listed with its full size
      // even if no path is left.
      for (const auto& path : info->folderPaths)
        if (path && NSStringIsValidUTF8(*path)) data.folderPaths.push_back(*path);
      data.sizeInBytes = info->sizeInBytes;
      sessions.push_back(std::move(data));
    }
    // Counts the records received: with five records, one of them null, this logs 5 and the
    // completion gets 4.
    VLSettingLog("Total sessions found with storage: %lu", static_cast<unsigned long>(infos.size()));
    if (completion) completion(sessions);
  });
}

void VLSTChatHelper::cleanupChatStorageForSessions(const std::vector<ChatChannelStorageData>& sessions,
                                                   std::uint64_t selectedBytes, CleanupCompletion completion) {
  std::vector<std::string> paths;
  for (const auto& session : sessions)
    for (const auto& path : session.folderPaths)
      if (!path.empty()) paths.push_back(path);
  auto ui = chatUI();
  // This exit writes to the model directly, so the function has to be called on the main thread.
  if (paths.empty() || !ui) {
    model().cleanupRunning.Set(false, true);
    if (completion) completion(false, std::nullopt);
    return;
  }
  const auto folderCount = paths.size();
  // The data model lives on the main thread, wherever the chat module reports from.
  auto progress = [](std::uint64_t first, std::uint64_t second, const std::shared_ptr<VLChatUISessionStorageInfo>&) {
    VLDispatchMainAsyncSafe([first, second] {
      model().cleanupProgressText.Set(fill(localizedString("LN_IM_Settings_DeletingProgress_1112724"),
                                           {std::to_string(first), std::to_string(second)}),
                                      true);
    });
  };
  auto done = [completion, folderCount, selectedBytes](bool success, const std::optional<std::string>& error) {
    // The block copies what it needs, because the error reference may be gone when the main thread
    // gets here. The model is reset first, so the completion finds it idle.
    VLDispatchMainAsyncSafe([=] {
      model().cleanupRunning.Set(false, true);
      model().cleanupProgressText.Set("", true);
      // An error outranks the success flag: if both are set, the completion gets failure and no
      // toast is shown.
      if (error) {
        VLSettingLog("[VLSessionStorageManager] Cleanup error: %s", error->c_str());
        if (completion) completion(false, std::nullopt);
      } else if (success) {
        VLSettingLog("[VLSessionStorageManager] Cleanup completed successfully for %lu folders",
                     static_cast<unsigned long>(folderCount));
        // The size shown is the caller's selected total, not a measured one.
        showChatStorageCleanupToastWithFreedBytes(selectedBytes);
        if (completion) completion(true, NSStringFormattedWithSize(selectedBytes));
      } else if (completion) {
        completion(false, std::nullopt);  // neither: the caller must not wait for ever
      }
    });
  };
  ui->cleanupStorageForFolderPaths(paths, progress, done);
}

void VLSTChatHelper::showChatStorageCleanupToastWithFreedBytes(std::uint64_t bytes) {
  const std::string information =
      fill(localizedString("LN_IM_Settings_SpaceFreedUp_1112724"), {NSStringFormattedWithSize(bytes)});
  auto toast = VLToast::toastWithType(VLToastTypeConfirmation, information);
  toast->setTitle(localizedString("LN_IM_Settings_CacheClearedTitle_1112724"));
  toast->setIdentifier(kCleanupToastID);
  toast->setAutoDisappear(true);
  toast->setRemainDuration(kCleanupToastSeconds);
  toast->setAlwaysShowCloseButton(false);
  // Without a Settings window or its coordinator no toast appears, but the text is still spoken.
  if (auto settings = VLRouterCenter::shared().singletonForProtocol<IVLSettingWindow>())
    if (auto toasts = settings->toastCoordinator()) toasts->addToast(toast);
  VLSpeecher::speakString(information);
}
