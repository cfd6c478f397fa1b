#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A chat group as the chat module keeps it.
struct VLChatSessionGroup {
  std::string m_gID;
};

// One chat session of the chat module.
class VLChatSession {
 public:
  virtual ~VLChatSession() = default;
  virtual bool isGroup() const = 0;
  // Null when the session has no group record.
  virtual std::shared_ptr<VLChatSessionGroup> getSessionGroup() const = 0;
};

// One chat session that keeps local files, as the chat module lists it.
class VLChatUISessionStorageInfo {
 public:
  std::optional<std::string> displayName;
  std::optional<std::string> sessionId;
  std::vector<std::optional<std::string>> folderPaths;
  std::uint64_t sizeInBytes = 0;
};

// Router protocol of the chat module's user interface, as far as the
// settings use it: session storage, spell checking, read receipts.
class VLChatUIInterfaceProtocol {
 public:
  using Infos = std::vector<std::shared_ptr<VLChatUISessionStorageInfo>>;
  using ListProgress = std::function<void(std::uint64_t done, std::uint64_t total)>;
  // The error's localized description, or none.
  using ListCompletion = std::function<void(const Infos& infos, const std::optional<std::string>& error)>;
  using CleanProgress = std::function<void(std::uint64_t first, std::uint64_t second,
                                           const std::shared_ptr<VLChatUISessionStorageInfo>&)>;
  using CleanCompletion = std::function<void(bool success, const std::optional<std::string>& error)>;

  virtual ~VLChatUIInterfaceProtocol() = default;
  virtual void getAllSessionStorageInfosWithProgress(ListProgress progress, ListCompletion completion) = 0;
  virtual void cleanupStorageForFolderPaths(const std::vector<std::string>& paths, CleanProgress progress,
                                            CleanCompletion completion) = 0;
  virtual void setContinuousSpellCheckingEnabled(bool on) = 0;
  virtual void setGrammarCheckingEnabled(bool on) = 0;
  virtual void setAutomaticSpellingCorrectionEnabled(bool on) = 0;
  virtual bool getReadReceiptsUserSetting() = 0;
  virtual void setReadReceiptsUserSetting(bool on) = 0;
  // The chat module's sessions, as the notification settings walk them.
  virtual std::vector<std::shared_ptr<VLChatSession>> chatSessions() { return {}; }
  // The signed-in user's presence code and its sub-status.
  virtual std::int32_t getMyPresence() { return 0; }
  virtual std::int32_t getMyPresenceStatus() { return 0; }
  // Whether the user may set the out-of-office presence.
  virtual bool isEnableOutOfOffice() { return false; }
};

// The simulated chat module: its sessions are the folders under a home, each
// "<home>/<session id>" with an optional "name" file holding the display
// name; sizes come from the files. It deletes only folders it listed,
// reports progress per folder, and can be told to fail.
class SimulatedChatUI : public VLChatUIInterfaceProtocol {
 public:
  enum class CleanOutcome { Success, Error, Neither };
  std::filesystem::path home;
  bool failListing = false;
  CleanOutcome cleanOutcome = CleanOutcome::Success;

  void getAllSessionStorageInfosWithProgress(ListProgress progress, ListCompletion completion) override;
  void cleanupStorageForFolderPaths(const std::vector<std::string>& paths, CleanProgress progress,
                                    CleanCompletion completion) override;
  void setContinuousSpellCheckingEnabled(bool on) override { continuousSpellChecking = on; }
  void setGrammarCheckingEnabled(bool on) override { grammarChecking = on; }
  void setAutomaticSpellingCorrectionEnabled(bool on) override { automaticSpellingCorrection = on; }
  bool getReadReceiptsUserSetting() override { return readReceipts; }
  void setReadReceiptsUserSetting(bool on) override { readReceipts = on; }
  // The sessions app_controls::setChatSessions gave (SimulatedNotificationHost.cpp).
  std::vector<std::shared_ptr<VLChatSession>> chatSessions() override;
  std::int32_t getMyPresence() override { return myPresence; }
  std::int32_t getMyPresenceStatus() override { return myPresenceStatus; }
  bool isEnableOutOfOffice() override { return outOfOfficeEnabled; }

  std::vector<std::string> deletedFolders;
  bool continuousSpellChecking = false, grammarChecking = false, automaticSpellingCorrection = false;
  bool readReceipts = false;
  std::int32_t myPresence = 0, myPresenceStatus = 0;
  bool outOfOfficeEnabled = false;

 private:
  std::vector<std::string> listed_;
};
