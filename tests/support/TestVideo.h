#pragma once

#include <string>

// An MP4 file of 64 by 36 pixels that goes from black to white in so many seconds.
std::string TestVideo(double seconds);
