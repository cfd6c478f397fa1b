#pragma once

// The backup-key panel as its user works it: typing or pasting into a group
// of the key, copy, confirm and cancel. Its state holds each group's length,
// never a character of the key.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "testing/Result.h"

class VLEncryptKeyViewCtrl;

namespace velt_testing {

class KeyPanelTestApi {
 public:
  struct Button {
    std::string title;
    bool shown = false, enabled = false;
  };
  struct State {
    bool inputMode = false;
    std::string title, text;
    Button cancel, confirm, copy;
    bool confirmLoading = false;
    std::vector<std::size_t> groups;  // lengths
    long focus = 0;                   // the group with the keyboard, from 1; 0 for none
    bool complete = false;
    bool making = false;                    // the spinner stands in for the key
    std::optional<std::size_t> pasteboard;  // the pasteboard text's length
  };

  explicit KeyPanelTestApi(std::shared_ptr<VLEncryptKeyViewCtrl> panel);

  // Groups from 1. Typing is one change per character, each into the group
  // that has the keyboard then; a paste is one change.
  Result<> type(long group, const std::string& text);
  Result<> paste(long group, const std::string& text);
  void copy();
  Result<> confirm();
  Result<> cancel();
  // The service hands the panel a fresh key.
  void keyGenerated(const std::string& key);
  State state() const;

 private:
  std::shared_ptr<VLEncryptKeyViewCtrl> panel_;
};

}  // namespace velt_testing
