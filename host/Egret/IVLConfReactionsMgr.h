#pragma once

// The meeting's reactions, as far as the settings use them.
class IVLConfReactionsMgr {
 public:
  virtual ~IVLConfReactionsMgr() = default;
  // Ends the user's be-right-back state when it is on.
  virtual void cleanBRBIfNeeded() = 0;
};
