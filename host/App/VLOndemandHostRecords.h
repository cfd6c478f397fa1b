#pragma once

#include "Plover/CStringT.h"

// The host's records of a speech model it wants checked: one element of
// its on-demand product list, and its common model.
struct VLHostOndemandProductInfo {
  Bsk::CStringT<char> productName;
  Bsk::CStringT<char> version;
  Bsk::CStringT<char> downloadUrl;
  Bsk::CStringT<char> downloadPath;
};

struct VLHostCommonModelInfo {
  Bsk::CStringT<char> productName;
  Bsk::CStringT<char> version;
  Bsk::CStringT<char> downloadUrl;
  Bsk::CStringT<char> downloadPath;
};
