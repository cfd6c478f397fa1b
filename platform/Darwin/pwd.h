#pragma once

#include <pwd.h>

namespace darwin {
// The user database: this machine's, plus the users tests add.
const struct passwd* getpwuid(uid_t uid);
}  // namespace darwin
