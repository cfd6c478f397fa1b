#pragma once

// Router event protocol the settings post to the host: the user's own
// contact record changed.
class VLBuddyUpdateProtocol {
 public:
  virtual ~VLBuddyUpdateProtocol() = default;
  virtual void mySelfBuddyUpdate() {}
};
