/*
 * Describes message translation as a list of language codes, a display name for each code and one
 * chosen target, with an in-memory version that answers from fixed tables.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

// Router protocol of the chat's message translation.
class VLTranslationManagerProtocol {
 public:
  virtual ~VLTranslationManagerProtocol() = default;
  virtual std::vector<std::string> supportedLanguages() = 0;  // language codes
  virtual std::string nativeNameForLanguage(const std::string& code) = 0;
  virtual std::optional<std::string> targetLanguage() = 0;
  virtual bool setTargetLanguage(const std::string& code) = 0;
};

// A small real table of languages, listed out of order as the service does.
class SimulatedTranslationManager : public VLTranslationManagerProtocol {
 public:
  std::vector<std::string> supportedLanguages() override { return {"zh-Hans", "fr", "de", "en", "ja", "es"}; }
  std::string nativeNameForLanguage(const std::string& code) override {
    static const std::map<std::string, std::string> kNames = {{"de", "Deutsch"}, {"en", "English"},
                                                              {"es", "Español"}, {"fr", "Français"},
                                                              {"ja", "日本語"},  {"zh-Hans", "简体中文"}};
    auto it = kNames.find(code);
    // A code outside the table comes back unchanged, so "pt" gives "pt" and a caller still has
    // text to show.
    return it == kNames.end() ? code : it->second;
  }
  std::optional<std::string> targetLanguage() override { return target; }
  bool setTargetLanguage(const std::string& code) override {
    // The code is not checked against supportedLanguages, so an unlisted one is stored too and the
    // answer is still true.
    target = code;
    return true;
  }
  // Stays nullopt until a target is chosen, which callers must tell apart from a chosen code.
  std::optional<std::string> target;
};
