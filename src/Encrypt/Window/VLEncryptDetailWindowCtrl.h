#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Encrypt/VLEncryptDetailEventProtocol.h"
#include "Encrypt/Window/VLEncryptBaseWindowCtrl.h"

// The detail window: the My Account page's (isInSetting YES) or the
// encryption manager's own (NO). It shows the account's identity, devices
// and activity for one content type, sends the user's review, and hears the
// manager's answers through the IM router, acting only on those of its own
// isInSetting while it is shown.
class VLEncryptDetailWindowCtrl : public VLEncryptBaseWindowCtrl, public VLEncryptDetailEventProtocol {
 public:
  // The review failures since the content was built after which the window closes.
  static constexpr std::int64_t kMaxFailures = 3;

  // Made and registered for the manager's events.
  template <class T = VLEncryptDetailWindowCtrl>
  static std::shared_ptr<T> create(bool isInSetting) {
    auto ctrl = std::make_shared<T>();
    ctrl->isInSetting_ = isInSetting;
    ctrl->initWindow();
    return ctrl;
  }
  ~VLEncryptDetailWindowCtrl() override;

  void configWindow() override;
  void updateWindowWithType(VLEncryptWindowType type) override;
  void close() override;
  void generateBackupKey() override;
  void onShowInputKeyView(bool inputMode) override;
  void onSaveButtonClicked() override;
  std::string getAdminContactInfo(const std::shared_ptr<NSObject>& info) override;

  bool isInSetting() const { return isInSetting_; }
  void setIsInSetting(bool on) { isInSetting_ = on; }
  std::int64_t failedCount() const { return failedCount_; }
  bool hasBackupKey() const { return !backupKey_.empty(); }
  virtual void reloadActivityType();
  virtual void reloadCanDecryptDevicesType();

  void onBadSeqnoResult(const std::shared_ptr<VLEncryptIdentityData>& data, bool isInSetting) override;
  void onReviewErrorResult(std::int64_t errorCode, bool isInSetting) override;
  void closeEncryptWindow(bool isInSetting) override;
  void showDataLossWindow(const std::shared_ptr<VLEncryptStoreData>& record) override;
  void onActivityDataReady(const std::shared_ptr<VLEncryptIdentityData>& data) override;
  void onGetDevicesToReview(const std::shared_ptr<VLEncryptBackupKeyShareData>& data, std::int64_t errorCode,
                            bool isInSetting) override;
  void onAddKeyResult(const std::shared_ptr<VLEncryptBackupKeyGenerateData>& data, std::int64_t errorCode,
                      bool isInSetting) override;

 private:
  bool isShownAndMatching(bool isInSetting) const { return isShown() && isInSetting == isInSetting_; }
  void updateActivityType();
  void updateProvisionFirstType();
  void updateNewDevicesType();
  void updateCanDecryptDevicesType();
  void updateAccountRecoveryType();
  std::string getProvisionContentStr() const;
  void provisionFirstClicked();
  void updateAddKeyByEscrowSetting();
  void reviewCurrentActivity(const std::vector<std::string>& deviceIds);
  void showToastForErrorCode(std::int32_t code);
  std::vector<std::string> devicesToRemove() const;
  // Overwrites the typed key before letting it go.
  void clearBackupKey();

  bool isInSetting_ = false;
  std::int64_t failedCount_ = 0;
  std::string backupKey_;
};
