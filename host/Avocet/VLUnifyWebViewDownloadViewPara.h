#pragma once

#include <string>

// The texts of the view shown while the web engine is fetched.
struct VLUnifyWebViewDownloadViewPara {
  std::string loadingTitle;
  std::string loadingSubTitle;
};
