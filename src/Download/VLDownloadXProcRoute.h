#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "Base/VLDownloadTypes.h"

// The cross-process download route's process test, its names on the bus,
// the child's two calls toward the main process and the main process's
// broadcasts to every process.
class VLDownloadXProcRoute {
 public:
  static constexpr int kEventDownloadProgress = 1050;
  static constexpr int kEventDownloadComplete = 1051;
  static constexpr int kEventDownloadStateChanged = 1052;

  static constexpr const char* requestFeature = "download";
  static constexpr const char* startDownloadAction = "start-download";
  static constexpr const char* cancelDownloadAction = "cancel-download";
  static constexpr const char* closeNebulonDialogueAction = "close-nebulon-x-dialogue";
  static constexpr const char* startDownloadPath = "download/start-download";
  static constexpr const char* cancelDownloadPath = "download/cancel-download";
  static constexpr const char* closeNebulonDialoguePath = "download/close-nebulon-x-dialogue";

  static constexpr const char* keyType = "type";
  static constexpr const char* keyToken = "token";
  static constexpr const char* keyNeedCallback = "needCallback";
  static constexpr const char* keyChildId = "childId";
  static constexpr const char* keyStage = "stage";
  static constexpr const char* keyProcess = "process";
  static constexpr const char* keyResult = "result";
  static constexpr const char* keyReason = "reason";
  static constexpr const char* keyErrorCode = "errorCode";
  static constexpr const char* keyErrorDomain = "errorDomain";
  static constexpr const char* keyErrorMessage = "errorMessage";
  static constexpr const char* keyIsDownloading = "isDownloading";

  // The error a child's callers get when the main process refuses a start.
  static constexpr const char* kErrorDomain = "VLDownloadXProc";
  static constexpr long kErrorRejected = -1;

  static bool isMainProcess();

  // Toward the main process (toPTBus). A start counts as accepted only when
  // the bus reports no error and the reply is a number that is YES.
  static void childStartDownloadType(VLDownloadType type, const std::string& token, bool needCallback,
                                     const std::string& childId,
                                     std::function<void(bool accepted, const NSErrorPtr& error)> completion);
  // The token is sent only when not empty (none: the whole type). The child
  // id goes along as ever; the main process tells one child's token from
  // another's by the sender the bus names.
  static void childCancelType(VLDownloadType type, const std::string& token, const std::string& childId,
                              std::function<void(bool accepted)> completion);

  static void mainBroadcastProgressForType(VLDownloadType type, VLDownloadStage stage, double process);
  static void mainBroadcastCompleteForType(VLDownloadType type, VLDownloadResult result, VLDownloadResultReason reason,
                                           const NSErrorPtr& error);
  static void mainBroadcastStateChangedForType(VLDownloadType type, bool isDownloading);
};
