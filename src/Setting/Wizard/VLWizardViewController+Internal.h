#pragma once

// What the wizard page's source files share.

#include <optional>
#include <string>

namespace vl_wizard {

inline const char* forLog(const std::optional<std::string>& text) { return text ? text->c_str() : "(null)"; }

}  // namespace vl_wizard
