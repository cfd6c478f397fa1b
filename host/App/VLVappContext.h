#pragma once

#include <map>
#include <string>

// An app's context from the apps platform: the address to load and the
// request headers to send with it.
struct VLVappContext {
  std::string homeUrl;
  std::map<std::string, std::string> headerDict;
};
