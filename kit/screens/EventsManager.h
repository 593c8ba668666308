#pragma once

#include <string>

// The shell's way to the mediation's analytics. Until the mediation has started, events are logged and dropped.
namespace EventsManager {

bool IsVTAvailable();

void PlayButtonEvent();
void ShopOpenEvent();
void ShopExitEvent();
void GenericDesignEvent(const std::string& name);
void GenericProgressionStart(const std::string& name);
void GenericProgressionComplete(const std::string& name);
void GenericProgressionFail(const std::string& name);

}  // namespace EventsManager
