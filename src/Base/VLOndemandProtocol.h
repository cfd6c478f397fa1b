/*
 * Declares the two interfaces between features and the download machinery. Features call through
 * the first to start, pause, cancel and query downloads by component type; outcomes come back
 * through the blocks handed in with a call, or through the second, which is posted to registered
 * targets. A start that takes blocks hands back a token, which updateProgress and one
 * cancelDownloadForType overload take together with the type. The default bodies do no work and
 * give an empty answer (false, an empty string, nullptr), so an implementation overrides just what
 * it supports.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Base/VLDownloadTypes.h"
#include "Foundation/NSError.h"

// Forward declarations are enough because both types appear here only inside shared_ptr; code that
// dereferences one needs its full definition.
class VLDownloadObject;
class VLOndemandProductInfoProtocol;

// The download manager as features reach it through the router. Every
// operation is optional; a token is a string, empty for nil.
class VLOndemandProtocol {
 public:
  // The folder whose files passed the check, nil when none did.
  using CodeSignCompletion = std::function<void(const std::optional<std::string>& path)>;

  virtual ~VLOndemandProtocol() = default;

  // The three downloadForType overloads are told apart by their arguments. A derived class that
  // overrides one hides the other two in its own scope unless it adds a using-declaration; calls
  // through this base still see all three.
  virtual void downloadForType(VLDownloadType type) { (void)type; }
  virtual void downloadForType(VLDownloadType type, std::shared_ptr<VLOndemandProductInfoProtocol> withProductInfo) {
    (void)type, (void)withProductInfo;
  }
  virtual void pauseDownloadingWithType(VLDownloadType type) { (void)type; }
  virtual void fileDownloadedWithType(VLDownloadType type, const std::string& requestID,
                                      const std::string& localFilePath, std::int32_t result) {
    (void)type, (void)requestID, (void)localFilePath, (void)result;
  }
  virtual void setupChildProcessIfNeeded() {}
  virtual bool isInProgress() { return false; }
  // The default drops both blocks without running them, so the empty token is the caller's one
  // sign that nothing was started and no completion will follow.
  virtual std::string downloadForType(VLDownloadType type, VLDownloadProgressBlock progress,
                                      VLDownloadCompletionBlock completion) {
    (void)type, (void)progress, (void)completion;
    return {};
  }
  virtual std::string downloadForTypeProgressCompletionWithReason(VLDownloadType type, VLDownloadProgressBlock progress,
                                                                  VLDownloadCompletionWithReasonBlock completion) {
    (void)type, (void)progress, (void)completion;
    return {};
  }
  virtual void updateProgress(VLDownloadProgressBlock progress, VLDownloadCompletionBlock completion,
                              VLDownloadType withType, const std::string& token) {
    (void)progress, (void)completion, (void)withType, (void)token;
  }
  virtual void cancelDownloadForType(VLDownloadType type) { (void)type; }
  // Unlike the other defaults that take a completion, this one answers: the caller hears false
  // before the call returns.
  virtual void cancelDownloadForType(VLDownloadType type, const std::string& withToken,
                                     std::function<void(bool accepted)> completion) {
    (void)type, (void)withToken;
    // Calling an empty std::function throws std::bad_function_call, so this test lets a caller
    // pass no completion.
    if (completion) completion(false);
  }
  virtual void checkUpdateReturn(const std::string& latestVersion, const std::string& downloadURL,
                                 const std::string& releaseNote, const std::string& requestId, std::int64_t result) {
    (void)latestVersion, (void)downloadURL, (void)releaseNote, (void)requestId, (void)result;
  }
  virtual void checkUpdateReturnForResourceType(std::uint64_t resourceType, const std::string& latestVersion,
                                                const std::string& downloadURL, const std::string& releaseNote,
                                                const std::string& requestId, std::int64_t result) {
    (void)resourceType, (void)latestVersion, (void)downloadURL, (void)releaseNote, (void)requestId, (void)result;
  }
  virtual bool isInstalledForType(VLDownloadType type) {
    (void)type;
    return false;
  }
  // The installed component's folder, empty when not installed.
  virtual std::string bundlePathForType(VLDownloadType type) {
    (void)type;
    return {};
  }
  // The default drops the completion unrun, which differs from a nil path: nil is an
  // implementation's answer that no folder passed.
  virtual void isCodeSignValidForType(VLDownloadType type, CodeSignCompletion completion) {
    (void)type, (void)completion;
  }
  // The folder in which every named file of the type's component passed its
  // check, or nil. Asked on the main thread, the block runs later on the main
  // queue; asked elsewhere, before the call returns.
  virtual void isCodeSignValidForType(std::uint64_t type, const std::vector<std::string>& files,
                                      std::function<void(const std::optional<std::string>& path)> completion) {
    (void)type, (void)files, (void)completion;
  }
  virtual void isCodeSignValidForTypeProductNameCompletion(VLDownloadType type, const std::string& productName,
                                                           CodeSignCompletion completion) {
    (void)type, (void)productName, (void)completion;
  }
  virtual void isCodeSignValidForTypeProductNameFilesCompletion(VLDownloadType type, const std::string& productName,
                                                                const std::vector<std::string>& files,
                                                                CodeSignCompletion completion) {
    (void)type, (void)productName, (void)files, (void)completion;
  }
  // The default answer is nullptr, so callers test the result before using it.
  virtual std::shared_ptr<VLDownloadObject> downloadObjectForType(VLDownloadType type) {
    (void)type;
    return nullptr;
  }
  virtual void downloadIfNeededForType(VLDownloadType type) { (void)type; }
  // token may be null.
  virtual void downloadIfNeededForType(VLDownloadType type, std::string* token, VLDownloadProgressBlock progress,
                                       VLDownloadCompletionBlock completion) {
    (void)type, (void)token, (void)progress, (void)completion;
  }
};

// Router event protocol of download outcomes, posted to every registered
// target when a download of a type ends.
class VLOndemandStatusProtocol {
 public:
  virtual ~VLOndemandStatusProtocol() = default;
  // Pure, unlike the state change below: a target has to handle the end of a download but may
  // ignore changes of state. The type arrives as a plain 64-bit integer, not as VLDownloadType.
  virtual void downloadFinishedWithType(std::uint64_t type, std::uint64_t result, std::uint64_t reason,
                                        const std::shared_ptr<NSError>& error) = 0;
  virtual void downloadStateChangedWithType(std::uint64_t type, bool isDownloading) { (void)type, (void)isDownloading; }
};
