#pragma once

#include <string>

// A file the page starts to download.
struct VLUnifyWebViewDownloadParam {
  std::string downloadUrl;
  std::string suggestedName;
};
