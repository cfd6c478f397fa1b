#pragma once

// Router singleton: the main application's login state.
class IVLLoginMgr {
 public:
  virtual ~IVLLoginMgr() = default;
  virtual bool isLogin() = 0;
};
