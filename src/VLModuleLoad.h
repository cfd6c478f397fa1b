#pragma once

// Runs the module's load-time registrations in order. The library runs them
// once when it is loaded; tests run them again against a router they reset.
void VLModuleRunLoads();
