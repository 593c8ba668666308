#pragma once

#include <memory>
#include <unordered_map>

// Keeps an Upload for each shared Source, for as long as the source lives.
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
        std::erase_if(entries, [](const auto& entry) { return entry.second.source.expired(); });
    }

private:
    struct Entry {
        std::weak_ptr<const Source> source;
        Upload upload;
    };

    std::unordered_map<const Source*, Entry> entries;
};
