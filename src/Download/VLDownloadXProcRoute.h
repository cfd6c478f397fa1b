#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

#include "Download/VLDownloadTypes.h"

// The cross-process download route's process test, names and the main
// process's broadcasts to every process.
class VLDownloadXProcRoute {
 public:
  static constexpr int kEventDownloadProgress = 1050;
  static constexpr int kEventDownloadComplete = 1051;
  static constexpr int kEventDownloadStateChanged = 1052;

  static constexpr const char* keyType = "type";
  static constexpr const char* keyStage = "stage";
  static constexpr const char* keyProcess = "process";
  static constexpr const char* keyResult = "result";
  static constexpr const char* keyReason = "reason";
  static constexpr const char* keyErrorCode = "errorCode";
  static constexpr const char* keyErrorDomain = "errorDomain";
  static constexpr const char* keyErrorMessage = "errorMessage";
  static constexpr const char* keyIsDownloading = "isDownloading";

  static bool isMainProcess();
  static void mainBroadcastProgressForType(VLDownloadType type, VLDownloadStage stage, double process);
  static void mainBroadcastCompleteForType(VLDownloadType type, VLDownloadResult result, VLDownloadResultReason reason,
                                           const NSErrorPtr& error);
  static void mainBroadcastStateChangedForType(VLDownloadType type, bool isDownloading);
};
