#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Bitmap.h"

// Decodes the pictures of one MP4 or Matroska file. The file may be hostile: no other format is tried, so nothing
// inside it can name another file or an address to be opened.
class VideoReader {
public:
    explicit VideoReader(const std::filesystem::path& file);
    ~VideoReader();

    // Decodes the next picture. False at the end of the video, and after an error.
    bool Next();
    // When the decoded picture's turn ends, from the start of the video.
    double EndSeconds() const;
    // As RGBA, scaled down when it is large.
    void CopyTo(Bitmap& picture);
    void Rewind();

    // Empty while all is well.
    const std::string& Error() const { return error; }

private:
    struct State;

    int Open();
    int Decode();

    std::unique_ptr<State> state;
    std::string error;
};
