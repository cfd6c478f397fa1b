/*
 * Offers static reporting calls for the stages of a speech model's life, from update check through
 * download to installation. Callers pass names, versions and results, or whole entity records; the
 * two general calls take an event number with a list of records. A converter maps one record to
 * the telemetry module's own entity type. The class holds no data, so no instance is needed.
 */
#pragma once

#include <string>
#include <vector>

#include "Download/ASR/VLLocalAsrEntityInfo.h"
#include "Plover/IVeltTelemetryBizAPI.h"

// Reports each step of a speech model's check, download and installation to
// the host's telemetry module. Events go nowhere when the module is missing.
class VLLocalAsrTelemetryHelper {
 public:
  // Unscoped with an int base, so a value passes without a cast as the eventId of the general
  // calls below.
  enum Event : int {
    kCheckUpdateModels = 58,
    kCheckUpdateExecute = 59,
    kCheckUpdateRequest = 60,
    kCheckUpdateResponse = 61,
    kDownloadRequest = 62,
    kDownloadResponse = 63,
    kBeginInstallModel = 64,
    kInstallModelResult = 65,
  };

  static void trackCheckUpdateModels(const std::vector<VLLocalAsrEntityInfo>& infos);
  static void trackCheckUpdateExecuteWithModelName(const std::string& name);
  // A string literal passed as second argument would convert to bool and select this overload.
  static void trackCheckUpdateExecuteWithModelName(const std::string& name, bool result);
  static void trackCheckUpdateRequestWithModelName(const std::string& name);
  static void trackCheckUpdateResponseWithModelName(const std::string& name, const std::string& version, bool result);
  static void trackDownloadRequestWithModelName(const std::string& name, const std::string& version);
  static void trackDownloadResponseWithModelName(const std::string& name, const std::string& version, bool result);
  static void trackBeginInstallModelWithModelName(const std::string& name, const std::string& version);
  static void trackInstallModelResultWithModelName(const std::string& name, const std::string& version, bool result);

  static void trackLocalAsrMetricsWithName(int eventId, const std::vector<VLLocalAsrEntityInfo>& infos);
  static void trackMetricsWithName(int eventId, const std::vector<VLLocalAsrEntityInfo>& infos);
  static Bsk::LocalAsrTelemetryEntity convertEntityInfo(const VLLocalAsrEntityInfo& info);
  static Bsk::IClientV2TelemetryAPI* getClientV2TelemetryInterface();
};
