#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

// The folder of a file about to be written, held open so that every step inside it goes through its handle. A data
// folder may be shared, as one under /tmp is, and a link that someone else plants in it would otherwise lead a write to
// any file of the player's. So below the data folder no link is followed: a folder that is missing is made, and one
// that is a link is refused. The data folder itself is the one that the host holds (Host::DataFolderHandle), and the
// folder of a file outside it is taken as named. A read opens its file's folder the same way, with Missing::Refuse, so
// that it finds what the writes left.
//
// A file below the data folder is written first under a temporary name in a folder of the program's own there,
// kDrafts, so that what a cut-short write leaves is told apart from the files of anyone else: nothing else of the
// data folder ever has a name that the program takes for a leftover. A file outside it has its temporary beside it.
class WriteFolder {
public:
    enum class Missing { Make, Refuse };

    // In the data folder.
    static constexpr std::string_view kDrafts = ".unfinished-writes";

    explicit WriteFolder(const std::filesystem::path& folder, Missing missing = Missing::Make);
    ~WriteFolder();
    WriteFolder(const WriteFolder&) = delete;
    WriteFolder& operator=(const WriteFolder&) = delete;

    // Why the folder could not be opened, if it could not.
    const std::error_code& Error() const { return error; }
    int Handle() const { return handle; }
    // Whether the folder lies below the data folder, where no link is followed.
    bool IsInDataFolder() const { return inDataFolder; }

    // Opens a new file for writing, to become `name` in this folder, under a name in the drafts folder that nothing
    // else uses, so that neither a link nor another copy of the game that writes the same file can be in its place.
    // Gives the descriptor and sets `made`, or gives -1 and leaves errno.
    int CreateUnique(const std::string& name, std::string& made) const;
    // Puts what CreateUnique made in the place of `name`, in one step. False, with errno, when it cannot.
    bool Place(const std::string& made, const std::string& name) const;
    // Removes what CreateUnique made.
    void Discard(const std::string& made) const;
    // Whether the name is one that CreateUnique gives.
    static bool IsTemporaryName(std::string_view name);

private:
    int handle = -1;
    int drafts = -1;  // The handle itself when the folder lies outside the data folder.
    bool inDataFolder = false;
    std::error_code error;
};
