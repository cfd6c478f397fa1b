#pragma once

class IVQConfContext;

class VLConfHelper {
 public:
  // The meeting's context; none outside a meeting process.
  static IVQConfContext* getConfContext();
};
