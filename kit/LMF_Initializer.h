#pragma once

#include "engine/core/Event.h"
#include "shared/Project.h"
#include "shared/SingletonPersistent.h"

// Fetches the project from the backend, applies it, and starts the mediation, with or without it.
class LMF_Initializer : public SingletonPersistent<LMF_Initializer> {
public:
    // Raised whenever an app-open ad has closed or failed to load.
    Event<> OnInitComplete;

private:
    void OnFirstFrame() override;

    Routine GetProjectData(double delay);
    // False for a reply that holds no project.
    bool Apply(const std::string& reply);
    void StartMediation();
    void OnAppOpenOver() { OnInitComplete.Raise(); }

    TamselGames::Shared::Project project;
    bool subscribed = false;
};
