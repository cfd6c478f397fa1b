// velt-host's road to the chat-settings facade: the chat module calls an
// operation and the answer is printed.

#include "Helper/VLSTChatHelper.h"
#include "Starling/VLPopupAlertViewController.h"
#include "VeltSettingTabsHook.h"

namespace {
// Only the strings "1", "yes" and "on" count as true. A missing argument, "true" or a JSON true
// all read as false.
bool flag(const nlohmann::json& args, std::size_t i) {
  return i < args.size() && args[i].is_string() && (args[i] == "1" || args[i] == "yes" || args[i] == "on");
}
// Arguments come as strings, so a JSON number 3 reads as 0, as do a missing one, "abc" and a value
// too large for int. std::stoi stops at the first non-digit, so "12px" gives 12.
int number(const nlohmann::json& args, std::size_t i) {
  if (i >= args.size() || !args[i].is_string()) return 0;
  try {
    return std::stoi(args[i].get<std::string>());
  } catch (...) {
    return 0;
  }
}
// A missing argument and one that is not a string both become the empty string, which matches none
// of the keywords compared below.
std::string text(const nlohmann::json& args, std::size_t i) {
  return i < args.size() && args[i].is_string() ? args[i].get<std::string>() : std::string();
}

// Where an operation reports settings, it applies its arguments first and reads the settings
// afterwards, so the answer shows what the helper holds after the change. Without arguments it
// only reads.
nlohmann::json chat(const nlohmann::json& request) {
  using H = VLSTChatHelper;
  // The default covers a missing key only. An "operation" of another JSON type throws.
  const auto op = request.value("operation", std::string());
  const auto args = request.value("args", nlohmann::json::array());
  H::shared();  // the mirror listens from the first call on
  if (op == "bounce") {
    // ["on", "2"] calls onBounce(true, 2). With the flag alone the index is passed as 0, it does
    // not keep its former value.
    if (!args.empty()) H::onBounce(flag(args, 0), number(args, 1));
    return {{"isBounceOn", H::isBounceOn()}, {"indexOfBounce", H::indexOfBounce()}};
  }
  if (op == "idle-minutes") {
    if (!args.empty()) H::onChangeStatus(number(args, 0));
    return {{"minutesOfChangeStatus", H::minutesOfChangeStatus()}};
  }
  if (op == "link-preview") {
    if (!args.empty()) H::onLinkPreview(flag(args, 0));
    return {{"isLinkPreviewOn", H::isLinkPreviewOn()}};
  }
  if (op == "sidebar") {
    // Takes a keyword and a number, and for "separate" an optional flag that defaults to on:
    // ["separate", "1"] passes true, ["separate", "1", "off"] passes false. Fewer arguments or
    // another keyword change nothing.
    if (args.size() >= 2) {
      if (text(args, 0) == "separate") H::onSeparateChatsAndChannels(number(args, 1), args.size() < 3 || flag(args, 2));
      if (text(args, 0) == "one-section") H::onOneSectionOpened(number(args, 1));
    }
    return {{"indexOfSeparateChatsAndChannels", H::indexOfSeparateChatsAndChannels()},
            {"isEnableSeparateChatsAndChannels", H::isEnableSeparateChatsAndChannels()},
            {"indexOfOneSectionOpened", H::indexOfOneSectionOpened()}};
  }
  // The first argument names the setting and the second its value: a number for "viewing", a flag
  // for "private" and "cmc". Any other name changes nothing, and the full state is answered all
  // the same.
  if (op == "unread") {
    if (args.size() >= 2 && text(args, 0) == "viewing") H::onWhenViewingUnread(number(args, 1));
    if (args.size() >= 2 && text(args, 0) == "private") H::onUnreadBadgeForPrivate(flag(args, 1));
    if (args.size() >= 2 && text(args, 0) == "cmc") H::onCMCsUnreadCount(flag(args, 1));
    return {{"indexOfWhenViewingUnread", H::indexOfWhenViewingUnread()},
            {"isUnreadBadgeForPrivateShow", H::isUnreadBadgeForPrivateShow()},
            {"isCMCsUnreadCountShow", H::isCMCsUnreadCountShow()},
            {"receiveNotifyMessagesType", H::receiveNotifyMessagesType()}};
  }
  if (op == "tab-count") {
    // The identifier is needed for reading too, so it comes first and the count type second: ["x",
    // "2"] calls onTabCountType(2, "x").
    const auto id = text(args, 0);
    if (args.size() >= 2) H::onTabCountType(number(args, 1), id);
    return {{"getTabCountTypeWithIdentifier", H::getTabCountTypeWithIdentifier(id)}};
  }
  if (op == "mute-in-call") {
    if (!args.empty()) H::onMuteNoti(flag(args, 0));
    // Says done whether or not a flag was given, and reads no setting back.
    return {{"done", true}};
  }
  if (op == "translation") {
    if (!args.empty()) H::onTranslationTargetLanguage(number(args, 0));
    return {{"supportedLanguages", H::supportedLanguages()},
            {"indexOfTranslationTargetLanguage", H::indexOfTranslationTargetLanguage()}};
  }
  if (op == "drop-thread") {
    // on|off, then the user's answer to the restart alert: confirm or cancel.
    auto helper = H::shared();
    // The switch comes first, as the button press answers the alert it leads to. With one argument
    // the alert is left unanswered. Anything other than "confirm" presses button 1.
    if (!args.empty()) helper->onDropThread(flag(args, 0));
    if (args.size() >= 2) helper->alertViewController()->pressButtonForTesting(text(args, 1) == "confirm" ? 0 : 1);
    return {{"alert", helper->alertViewController()->alertTitle()}, {"isDropThread", H::isDropThread()}};
  }
  if (op == "blocked-users") {
    H::onManageBlockUser();
    return {{"done", true}};
  }
  if (op == "enabled")
    return {{"IMEnabled", H::IMEnabled()}, {"chatEnabled", H::chatEnabled()},
            {"settingChatTabVisible", H::settingChatTabVisible()}, {"isEnableShowUserName", H::isEnableShowUserName()}};
  return {{"error", "no such chat operation"}};
}

// The chat storage page: list the sessions, or clean those at the given
// positions of a fresh listing (from 1).
nlohmann::json chatStorage(const nlohmann::json& request) {
  using H = VLSTChatHelper;
  std::vector<ChatChannelStorageData> sessions;
  H::loadChatStorageDataWithCompletion([&](const auto& listed) { sessions = listed; });
  auto describe = [](const std::vector<ChatChannelStorageData>& list) {
    auto out = nlohmann::json::array();
    for (const auto& s : list)
      out.push_back({{"name", s.displayName}, {"id", s.sessionId}, {"bytes", s.sizeInBytes}});
    return out;
  };
  // Only "list" stops here. Any other action, or none, goes on to the cleanup, and without
  // positions that runs with no sessions and 0 bytes.
  if (request.value("action", std::string()) == "list") return {{"sessions", describe(sessions)}};
  std::vector<ChatChannelStorageData> chosen;
  std::uint64_t bytes = 0;
  for (const auto& n : request.value("positions", nlohmann::json::array())) {
    // One bad position refuses the whole request before anything is cleaned. With three sessions,
    // 0 and 4 are refused and 3 picks sessions[2]. The test for less than 1 comes first, so a
    // negative number never reaches the unsigned conversion.
    if (!n.is_number_integer() || n.get<std::int64_t>() < 1 || n.get<std::size_t>() > sessions.size())
      return {{"error", "no such session"}};
    chosen.push_back(sessions[n.get<std::size_t>() - 1]);
    bytes += chosen.back().sizeInBytes;
  }
  // Remains the answer if the completion has not run by the time the cleanup call returns. "freed"
  // is null when no size is reported.
  nlohmann::json answer = {{"answered", false}};
  H::cleanupChatStorageForSessions(chosen, bytes, [&answer](bool success, const std::optional<std::string>& size) {
    answer = {{"answered", true}, {"success", success}, {"freed", size ? nlohmann::json(*size) : nlohmann::json()}};
  });
  return answer;
}

// The && stops at a false result, so "chat-storage" is registered only if "chat" was.
const bool kChatOps = VeltSettingRegisterTabsOp("chat", chat) && VeltSettingRegisterTabsOp("chat-storage", chatStorage);
}  // namespace
