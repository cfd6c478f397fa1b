#pragma once

// What the profile menu's test API reads, in standard types only: the hooks
// answer velt-host these records as they are.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "testing/Frame.h"

namespace velt_testing {

// A row by the name both hands use: a title, "-" for a separator, or
// "header", "status", "upgrade" for a row that shows a view; its sub-rows nested.
struct ProfileMenuRow {
  std::string name;
  std::string subtitle, tail, image, tailImage, badge;
  double minWidth = 0;
  bool enabled = false;
  std::size_t subItems = 0;
  bool subOpen = false;
  std::vector<ProfileMenuRow> rows;
};

struct ProfileMenuShown {
  bool shown = false;
  long corner = 0;
  bool child = false;
  std::vector<ProfileMenuRow> rows;
};

struct ProfileMenuHeader {
  Frame avatar, name;
  std::optional<Frame> pronoun;  // none while hidden
  Frame email, arrow, emailButton;
  double height = 0;
  std::string role, help;
};

struct ProfileMenuField {
  std::string text;
  bool enabled = false;
  bool editable = false;
  std::string toolTip;
  std::string accessibilityValue;
};

struct ProfileMenuState {
  ProfileMenuShown menu;
  // The account menu's rows only while it shows.
  ProfileMenuShown accountMenu;
  std::string email;
  bool emailExpanded = false;
  ProfileMenuHeader header;
  std::string statusRowRole, statusRowLabel;
  ProfileMenuField field;
  int selectPrevious = 0;
  int selectNext = 0;
};

}  // namespace velt_testing
