#pragma once

#include <map>
#include <string>

// What a web view of the kit is asked to navigate to.
struct VLUnifyWebViewNavigatePara {
  std::string url;
  std::map<std::string, std::string> headers;
};
