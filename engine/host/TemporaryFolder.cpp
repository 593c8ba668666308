/*
 * Creates a uniquely named folder under the system's temporary directory, and deletes it on
 * destruction.
 */
#include "engine/host/TemporaryFolder.h"

#include <cstdlib>
#include <string>
#include <system_error>

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "tollmere-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "No temporary folder");
    path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // With an error code, a failed removal does not throw.
    std::filesystem::remove_all(path, ignored);
}
