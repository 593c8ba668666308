#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/SceneManager.h"

// Keeps an Upload for each shared Source, for as long as the source and the scene live. Much art lives for the whole
// process, and what the menus showed need not weigh on the shift.
template <class Source, class Upload>
class UploadCache {
public:
    // Makes the upload from the source when there is none yet.
    Upload& Of(const std::shared_ptr<const Source>& source) {
        auto found = entries.find(source.get());
        // A new source may have the address of one that has gone.
        if (found != entries.end() && found->second.source.expired()) {
            entries.erase(found);
            found = entries.end();
        }
        if (found == entries.end()) found = entries.emplace(source.get(), Entry{source, Upload(*source)}).first;
        return found->second.upload;
    }

    void ReleaseUnused() {
        if (scene != SceneManager::ActiveName()) entries.clear();
        scene = SceneManager::ActiveName();
        std::erase_if(entries, [](const auto& entry) { return entry.second.source.expired(); });
    }

private:
    struct Entry {
        std::weak_ptr<const Source> source;
        Upload upload;
    };

    std::unordered_map<const Source*, Entry> entries;
    std::string scene;
};
