#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

// The folder of a file about to be written, held open so that every step inside it goes through its handle. A data
// folder may be shared, as one under /tmp is, and a link that someone else plants in it would otherwise lead a write to
// any file of the player's. So below the data folder no link is followed: a folder that is missing is made, and one
// that is a link is refused. The data folder itself, and the folder of a file outside it, are taken as named.
class WriteFolder {
public:
    enum class Missing { Make, Refuse };

    explicit WriteFolder(const std::filesystem::path& folder, Missing missing = Missing::Make);
    ~WriteFolder();
    WriteFolder(const WriteFolder&) = delete;
    WriteFolder& operator=(const WriteFolder&) = delete;

    // Why the folder could not be opened, if it could not.
    const std::error_code& Error() const { return error; }
    int Handle() const { return handle; }

    // Opens a new file for writing beside `name`, under a name that nothing else uses, so that neither a link nor
    // another copy of the game that writes the same file can be in its place. Gives the descriptor and sets `made`, or
    // gives -1 and leaves errno.
    int CreateUnique(const std::string& name, std::string& made) const;
    // Whether the name is one that CreateUnique gives.
    static bool IsTemporaryName(std::string_view name);

private:
    int handle = -1;
    std::error_code error;
};
