#pragma once

#include <string>
#include <vector>

#include "Plover/CStringT.h"

// The chat base's file-content manager, as far as it is told where the
// components package lies.
class IFileContentMgr {
 public:
  virtual ~IFileContentMgr() = default;
  virtual void SetVComponentsPath(const Bsk::CStringT<char>& path) = 0;
};

// The manager of a chat session; nil for the shared one. None while the
// chat base is not loaded.
IFileContentMgr* GetFileContentMgrBySessoinId(const char* sessionId);

namespace app_controls {
// Whether the chat base is loaded (YES at start), and the folders it was told.
void setFileContentMgrPresent(bool present);
std::vector<std::string> fileContentMgrComponentPaths();
void resetFileContentMgr();
}  // namespace app_controls
