/*
 * Two sides meet in this class: the overridden API methods are the entry for callers that hold the
 * API, and the display and show methods take events that the sink forwards from the key-backup
 * service. One escrow window controller is kept for the whole manager, and the sink is owned here
 * too. The sink holds its manager strongly in return, so the two lifetimes are linked.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Encrypt/Escrow/VLEscrowServiceAPI.h"
#include "Encrypt/VLEncryptWindowType.h"
#include "Foundation/NSObject.h"
#include "VlPTKbCryptoNS/VlKbRecords.h"

class VLEscrowServiceSink;
class VLEscrowWindowCtrl;
class VLToast;
namespace VlPTKbCryptoNS {
class IVlKbEscrowService;
class IVlKbService;
}  // namespace VlPTKbCryptoNS

// Drives the organisation's escrow dialogue: installs the escrow sink, turns
// each consent prompt into a window, an alert or a step of the escrow
// window, sends the answers back and shows the voicemail download toasts.
// Owned by the encryption manager. Main thread only.
class VLEscrowServiceMgr : public NSObject, public VLEscrowServiceAPI {
 public:
  // Consent prompt commands.
  static constexpr std::uint64_t kCommandAccountRecovery = 1;
  // The command values have gaps: 2, 4 and 6 have no constant here, so code that branches on a
  // command must expect values without a name.
  static constexpr std::uint64_t kCommandDecryptVoicemail = 3;
  static constexpr std::uint64_t kCommandNewDevices = 5;
  static constexpr std::uint64_t kCommandProvision = 7;
  static constexpr std::uint64_t kCommandProvisionSecond = 8;
  static constexpr std::uint64_t kCommandAddKeySuccess = 9;
  static constexpr std::uint64_t kCommandClose = 10;
  static constexpr std::uint64_t kCommandEnterKeySuccess = 11;

  VLEscrowServiceMgr();
  // Defined out of line because serviceSink_ points to a type that is only forward declared here,
  // and unique_ptr needs the complete type to delete it.
  ~VLEscrowServiceMgr() override;

  void onEscrowServiceEnabled() override;
  void consentPromptAction(const std::shared_ptr<VLEscrowPromptData>& prompt,
                           const std::shared_ptr<VLEscrowUIActionData>& actionData) override;
  void generateEscrowBackupKey(const std::string& callId) override;
  std::shared_ptr<VLEscrowSettingInfoData> getEscrowSettingInfo() override;
  void consentRecoveryAction(const std::vector<std::string>& deviceIds) override;

  void cleanUp();
  void removeSink();
  VlPTKbCryptoNS::IVlKbService* getKbService();
  VlPTKbCryptoNS::IVlKbEscrowService* createOrGetEscrowService();
  // Borrowed pointer, null while no sink is installed; it dangles once serviceSink_ is reset or
  // replaced, so don't store it.
  VLEscrowServiceSink* serviceSink() const { return serviceSink_.get(); }
  bool isCurrentRecovery() const { return isCurrentRecovery_; }

  std::shared_ptr<VLEscrowWindowCtrl> windowCtrl();
  void setWindowCtrl(std::shared_ptr<VLEscrowWindowCtrl> ctrl) { windowCtrl_ = std::move(ctrl); }
  void closeEscrowWindowCtrl();

  // From the escrow sink.
  void displayConsentPrompt(const std::string& callId, const std::shared_ptr<VLEscrowPromptData>& result,
                            VlPTKbCryptoNS::VlKbErrorDesc errorDesc);
  // The sink passes the service's call id as identifier, the same one for the start, failure and
  // finish of a download.
  void showDownloadingPrompt(bool show, const std::string& identifier);
  void showDownloadFailedPrompt(bool show, const std::string& identifier, std::int32_t errorCode);
  void showDownloadFinishedPrompt(bool show, const std::string& identifier, const std::string& saveFolder);
  void showLoadingWindow();

  // Toast actions.
  void onDownloadingCancel(const std::shared_ptr<VLToast>& toast);
  void onDownloadFinishedOpenFolder(const std::shared_ptr<VLToast>& toast);

 private:
  void displayConsentPromptFail(const VlPTKbCryptoNS::VlKbErrorDesc& error, bool isAddKey);
  void handleRecoveryMode(const VlPTKbCryptoNS::VlKbErrorDesc& error);
  void showPrompt(bool show, const std::string& identifier, const std::shared_ptr<VLToast>& toast);
  void showWindowWithType(VLEncryptWindowType type);
  void showConfirmDecryptVoicemailAlert();
  void showAccountRecoveryWindow();

  // A sink built with this manager keeps a strong reference back to it, so the manager's count
  // cannot reach zero until the sink is released.
  std::unique_ptr<VLEscrowServiceSink> serviceSink_;
  bool isCurrentRecovery_ = false;
  std::shared_ptr<VLEscrowWindowCtrl> windowCtrl_;
};
