#pragma once

#include <cstdint>
#include <memory>

class VLEncryptBackupKeyGenerateData;
class VLEncryptBackupKeyShareData;
class VLEncryptIdentityData;
class VLEncryptStoreData;

// Events from the encryption manager to the detail windows, posted to every
// target on the IM router; each window acts only on events of its own
// isInSetting.
class VLEncryptDetailEventProtocol {
 public:
  virtual ~VLEncryptDetailEventProtocol() = default;
  virtual void onBadSeqnoResult(const std::shared_ptr<VLEncryptIdentityData>& data, bool isInSetting) = 0;
  virtual void onReviewErrorResult(std::int64_t errorCode, bool isInSetting) = 0;
  virtual void closeEncryptWindow(bool isInSetting) = 0;
  virtual void showDataLossWindow(const std::shared_ptr<VLEncryptStoreData>& record) = 0;
  virtual void onActivityDataReady(const std::shared_ptr<VLEncryptIdentityData>& data) = 0;
  virtual void onGetDevicesToReview(const std::shared_ptr<VLEncryptBackupKeyShareData>& data, std::int64_t errorCode,
                                    bool isInSetting) = 0;
  virtual void onAddKeyResult(const std::shared_ptr<VLEncryptBackupKeyGenerateData>& data, std::int64_t errorCode,
                              bool isInSetting) = 0;
};
