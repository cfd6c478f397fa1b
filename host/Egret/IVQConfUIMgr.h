#pragma once

// Router singleton present only in the process that runs the meeting window.
class IVQConfUIMgr {
 public:
  virtual ~IVQConfUIMgr() = default;
};
