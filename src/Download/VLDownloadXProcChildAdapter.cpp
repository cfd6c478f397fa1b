#include "Download/VLDownloadXProcChildAdapter.h"

#include "Base/VLOndemandProtocol.h"
#include "Base/VLSingleton.h"
#include "Download/VLDownloadXProcRoute.h"
#include "Foundation/NSJSONPayload.h"
#include "Foundation/NSUUID.h"
#include "Kestrel/VLXProcEventNotifications.h"
#include "Starling/VLAutoIdentifier.h"
#include "Starling/VLRouterCenter.h"

namespace {
using Holder = std::shared_ptr<VLDownloadXProcCallbackHolder>;

// A number of the user info, booleans included (the platform boxes both alike).
const nlohmann::json* numberEntry(const NSJSONPayload& info, const char* key) {
  const auto* value = info.value(key);
  return value && (value->is_number() || value->is_boolean()) ? value : nullptr;
}
}  // namespace

std::shared_ptr<VLDownloadXProcChildAdapter> VLDownloadXProcChildAdapter::shared() {
  return VLSingleton<VLDownloadXProcChildAdapter>::shared([] {
    std::shared_ptr<VLDownloadXProcChildAdapter> adapter(new VLDownloadXProcChildAdapter());
    adapter->observe();
    return adapter;
  });
}

VLDownloadXProcChildAdapter::VLDownloadXProcChildAdapter() : childId_(NSUUID::UUIDString()) {}

VLDownloadXProcChildAdapter::~VLDownloadXProcChildAdapter() {
  NSNotificationCenter::defaultCenter().removeObserver(this);
}

void VLDownloadXProcChildAdapter::observe() {
  auto& center = NSNotificationCenter::defaultCenter();
  std::weak_ptr<VLDownloadXProcChildAdapter> weak = weakSelf(this);
  center.addObserver(this, kVLXProcEventNotiDownloadProgress, nullptr, [weak](const NSNotification& note) {
    if (auto self = weak.lock()) self->onProgressNoti(note);
  });
  center.addObserver(this, kVLXProcEventNotiDownloadComplete, nullptr, [weak](const NSNotification& note) {
    if (auto self = weak.lock()) self->onCompleteNoti(note);
  });
  center.addObserver(this, kVLXProcEventNotiDownloadStateChanged, nullptr, [weak](const NSNotification& note) {
    if (auto self = weak.lock()) self->onStateChangedNoti(note);
  });
}

// Requests.

std::string VLDownloadXProcChildAdapter::forwardDownloadType(VLDownloadType type, VLDownloadProgressBlock progress,
                                                             VLDownloadCompletionBlock completion,
                                                             VLDownloadCompletionWithReasonBlock completionWithReason) {
  auto holder = std::make_shared<VLDownloadXProcCallbackHolder>();
  holder->progress = std::move(progress);
  holder->completion = std::move(completion);
  holder->completionWithReason = std::move(completionWithReason);
  holder->token = VLAutoIdentifier();
  holder->type = type;
  addHolder(holder);

  std::weak_ptr<VLDownloadXProcChildAdapter> weak = weakSelf(this);
  std::string token = holder->token;
  VLDownloadXProcRoute::childStartDownloadType(
      type, token, true, childId_, [weak, token](bool accepted, const NSErrorPtr& busError) {
        auto self = weak.lock();
        if (!self || accepted) return;  // an accepted request waits for the broadcasts
        auto found = self->holderForToken(token);
        if (!found) return;  // already completed by a broadcast
        self->removeHolder(found);
        auto error = busError ? busError
                              : NSError::errorWithDomain(VLDownloadXProcRoute::kErrorDomain,
                                                         VLDownloadXProcRoute::kErrorRejected,
                                                         "main process rejected the download request");
        complete(found, VLDownloadResultFailed, VLDownloadResultReasonNone, error);
      });
  return token;
}

std::string VLDownloadXProcChildAdapter::forwardDownloadType(VLDownloadType type, VLDownloadProgressBlock progress,
                                                             VLDownloadCompletionBlock completion) {
  return forwardDownloadType(type, std::move(progress), std::move(completion), nullptr);
}

std::string VLDownloadXProcChildAdapter::forwardDownloadTypeCompletionWithReason(
    VLDownloadType type, VLDownloadProgressBlock progress, VLDownloadCompletionWithReasonBlock completionWithReason) {
  return forwardDownloadType(type, std::move(progress), nullptr, std::move(completionWithReason));
}

void VLDownloadXProcChildAdapter::forwardFireForgetDownloadType(VLDownloadType type) {
  VLDownloadXProcRoute::childStartDownloadType(type, VLAutoIdentifier(), false, childId_, nullptr);
}

void VLDownloadXProcChildAdapter::forwardCancelType(VLDownloadType type, const std::string& token,
                                                    std::function<void(bool accepted)> completion) {
  if (token.empty()) {
    if (completion) completion(false);
    return;
  }
  std::weak_ptr<VLDownloadXProcChildAdapter> weak = weakSelf(this);
  VLDownloadXProcRoute::childCancelType(type, token, childId_, [weak, type, token, completion](bool accepted) {
    if (auto self = weak.lock()) {
      auto found = self->holderForToken(token);
      if (accepted && found && found->type == type) {
        self->removeHolder(found);
        complete(found, VLDownloadResultCancelled, VLDownloadResultReasonNone, nullptr);
      }
    }
    if (completion) completion(accepted);
  });
}

void VLDownloadXProcChildAdapter::forwardCancelType(VLDownloadType type) {
  auto snapshot = holdersOfType(type);
  std::weak_ptr<VLDownloadXProcChildAdapter> weak = weakSelf(this);
  VLDownloadXProcRoute::childCancelType(type, {}, childId_, [weak, snapshot](bool accepted) {
    auto self = weak.lock();
    if (!self || !accepted) return;
    for (const auto& holder : snapshot) {
      if (self->holderForToken(holder->token) != holder) continue;
      self->removeHolder(holder);
      complete(holder, VLDownloadResultCancelled, VLDownloadResultReasonNone, nullptr);
    }
  });
}

// Holders.

void VLDownloadXProcChildAdapter::addHolder(const Holder& holder) {
  if (!holder) return;
  holdersByType_[holder->type].push_back(holder);
  if (!holder->token.empty()) holdersByToken_[holder->token] = holder;
}

void VLDownloadXProcChildAdapter::removeHolder(const Holder& holder) {
  if (!holder) return;
  if (auto it = holdersByType_.find(holder->type); it != holdersByType_.end()) {
    std::erase(it->second, holder);
    if (it->second.empty()) holdersByType_.erase(it);
  }
  if (auto it = holdersByToken_.find(holder->token); it != holdersByToken_.end() && it->second == holder)
    holdersByToken_.erase(it);
}

Holder VLDownloadXProcChildAdapter::holderForToken(const std::string& token) const {
  auto it = holdersByToken_.find(token);
  return it == holdersByToken_.end() ? nullptr : it->second;
}

std::vector<Holder> VLDownloadXProcChildAdapter::holdersOfType(VLDownloadType type) const {
  auto it = holdersByType_.find(type);
  return it == holdersByType_.end() ? std::vector<Holder>() : it->second;
}

void VLDownloadXProcChildAdapter::complete(const Holder& holder, VLDownloadResult result, VLDownloadResultReason reason,
                                           const NSErrorPtr& error) {
  if (holder->completion) holder->completion(result, error);
  if (holder->completionWithReason) holder->completionWithReason(result, reason, error);
}

// Broadcasts of the main process.

void VLDownloadXProcChildAdapter::onProgressNoti(const NSNotification& note) {
  NSJSONPayload info(note.userInfo);
  const auto* type = numberEntry(info, VLDownloadXProcRoute::keyType);
  if (!type) return;
  auto holders = holdersOfType(NSJSONPayload::integerValue<VLDownloadType>(*type).value_or(0));
  if (holders.empty()) return;
  auto stage = static_cast<VLDownloadStage>(info.integer<std::uint32_t>(VLDownloadXProcRoute::keyStage).value_or(0));
  double process = 0;
  if (const auto* value = numberEntry(info, VLDownloadXProcRoute::keyProcess))
    process = value->is_boolean() ? (value->get<bool>() ? 1.0 : 0.0) : value->get<double>();
  for (const auto& holder : holders)
    if (holder->progress) holder->progress(stage, process);
}

void VLDownloadXProcChildAdapter::onCompleteNoti(const NSNotification& note) {
  NSJSONPayload info(note.userInfo);
  const auto* typeEntry = numberEntry(info, VLDownloadXProcRoute::keyType);
  if (!typeEntry) return;
  auto type = NSJSONPayload::integerValue<VLDownloadType>(*typeEntry).value_or(0);
  auto result = info.integer<VLDownloadResult>(VLDownloadXProcRoute::keyResult).value_or(0);
  auto reason = info.integer<VLDownloadResultReason>(VLDownloadXProcRoute::keyReason).value_or(0);
  NSErrorPtr error;
  if (const auto* code = numberEntry(info, VLDownloadXProcRoute::keyErrorCode)) {
    auto domain = info.string(VLDownloadXProcRoute::keyErrorDomain).value_or("");
    auto message = info.string(VLDownloadXProcRoute::keyErrorMessage).value_or("");
    error = NSError::errorWithDomain(domain.empty() ? VLDownloadXProcRoute::kErrorDomain : domain,
                                     NSJSONPayload::integerValue<long>(*code).value_or(0), message);
  }
  auto holders = holdersOfType(type);
  for (const auto& holder : holders) removeHolder(holder);
  for (const auto& holder : holders) complete(holder, result, reason, error);
  VLRouterCenter::shared().posterForProtocol<VLOndemandStatusProtocol>().post(
      [&](VLOndemandStatusProtocol& listener) { listener.downloadFinishedWithType(type, result, reason, error); });
}

void VLDownloadXProcChildAdapter::onStateChangedNoti(const NSNotification& note) {
  NSJSONPayload info(note.userInfo);
  const auto* type = numberEntry(info, VLDownloadXProcRoute::keyType);
  const auto* isDownloading = numberEntry(info, VLDownloadXProcRoute::keyIsDownloading);
  if (!type || !isDownloading) return;
  auto typeValue = NSJSONPayload::integerValue<VLDownloadType>(*type).value_or(0);
  bool downloading = NSJSONPayload::booleanValue(*isDownloading).value_or(false);
  VLRouterCenter::shared().posterForProtocol<VLOndemandStatusProtocol>().post(
      [&](VLOndemandStatusProtocol& listener) { listener.downloadStateChangedWithType(typeValue, downloading); });
}
