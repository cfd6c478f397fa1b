#pragma once

#include <string>

#include <nlohmann/json.hpp>

// Publishes a call that only the main process can serve on toPTBus. Without a
// transport the bus would hand it back to this process, where the step that
// sent it would run again; so a process that is not the main one logs and
// drops it instead. Answers whether the call was published.
bool VLPublishToMainProcess(const std::string& path, const nlohmann::json& payload = nullptr);
