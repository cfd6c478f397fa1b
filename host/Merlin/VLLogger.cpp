/*
 * Formats log lines for the shared VLLogSink, which does the escaping, cutting and output. The
 * level letter always goes into the prefix, "I" for information and "M" for the memory log, so it
 * does not count towards the message limit. The masking is a separate step that callers apply to a
 * text before logging it.
 */
#include "Merlin/VLLogger.h"

#include "Foundation/VLKitShared.h"
#include "Merlin/VLLogSink.h"

VLLogger* VLLogger::getLogger() { return VLKitShared<VLLogger>().get(); }

void VLLogger::ts_infoLog(const std::string& message, const std::string& moduleName, std::string_view function,
                          int line) {
  // Put together in one buffer: pages log on every appear.
  const std::string number = std::to_string(line);
  std::string prefix;
  prefix.reserve(2 + moduleName.size() + 1 + function.size() + 1 + number.size() + 1);
  prefix.append("I ").append(moduleName).append(" ").append(function);
  prefix.append(":").append(number).append(" ");
  VLLogSink::shared().write(prefix, message);
}

void VLLogger::infoLog(const std::string& message, const std::string& moduleName, std::string_view function, int line) {
  ts_infoLog(message, moduleName, function, line);
}

bool VLLogger::isNoLogClient() { return getLogger()->noLogClient_; }

void VLLogger::setNoLogClientForTesting(bool on) { getLogger()->noLogClient_ = on; }

void VLLogger::infoLog(const std::string& message) { VLLogSink::shared().write("I ", message); }

void VLLogger::ptMemoryLog(const std::string& message) { VLLogSink::shared().write("M ", message); }

std::string VLLogger::rotatePIINSString(const std::string& text) {
  constexpr const char* kMask = "***";
  auto scheme = text.find("://");
  if (scheme == std::string::npos || scheme == 0) {
    // Two characters or fewer would be shown whole by the first-and-last rule, so they become
    // stars; "abc" gives "a***c".
    if (text.size() <= 2) return std::string(text.size(), '*');
    return text.front() + std::string(kMask) + text.back();
  }
  std::string rest = text.substr(scheme + 3);
  auto cut = rest.find_first_of("?#");
  bool hadQuery = cut != std::string::npos;
  if (hadQuery) rest.resize(cut);
  auto slash = rest.find('/');
  std::string authority = rest.substr(0, slash);
  // The last '@' ends the user part, so an earlier '@' inside it is masked too.
  if (auto at = authority.rfind('@'); at != std::string::npos)
    authority = std::string(kMask) + "@" + authority.substr(at + 1);
  std::string out = text.substr(0, scheme + 3) + authority;
  if (slash != std::string::npos) {
    std::string path = rest.substr(slash);
    auto last = path.rfind('/');
    out += (last == 0 ? "" : "/" + std::string(kMask)) + path.substr(last);
  }
  if (hadQuery) out += "?" + std::string(kMask);
  return out;
}
