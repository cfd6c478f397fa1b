#pragma once

// The list of an encryption window: its groups, devices and identities as
// their rows show them, and the user's clicks, ticks and keys.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "testing/Result.h"

class VLEncryptInfoContentView;

namespace velt_testing {

class EncryptOutlineTestApi {
 public:
  struct Row {
    long row = 0;
    bool highlighted = false;
    bool isGroup = false;
    std::string group;  // a group row: its title and whether it is open
    bool open = false;
    std::string title, description;  // a device's or an identity's
    bool hasCheckBox = false;        // a device's
    bool checkBoxShown = false, ticked = false, checkBoxEnabled = false;
    bool hasCell = false;  // what the row's cell shows, when it has one
    double iconOffset = 0;
    bool struck = false, warning = false, focusBorder = false;
  };
  struct State {
    std::vector<Row> rows;
    std::optional<std::vector<std::string>> unticked;
    double height = 0;
  };

  explicit EncryptOutlineTestApi(std::shared_ptr<VLEncryptInfoContentView> list);

  // Rows from 0.
  Result<> click(long row);
  // The user clicks the row's check box.
  Result<> tick(long row);
  void key(std::uint16_t code);
  State state() const;

 private:
  std::shared_ptr<VLEncryptInfoContentView> list_;
};

}  // namespace velt_testing
