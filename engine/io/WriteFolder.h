#pragma once

#include <filesystem>
#include <optional>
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
//
// The drafts folder is the program's own only when it is a folder of this user that nobody else may enter, so that no
// one else can read the temporaries nor put anything in their place. Whatever else stands at its name (a file, a link,
// someone else's folder, one open to others) is set aside before a write, never deleted nor followed, and the folder
// made anew; where it cannot be set aside, every write below the data folder is refused. A folder of this user that
// others may enter, as earlier builds made it under the umask, is closed to them instead: it is the program's own.
class WriteFolder {
public:
    enum class Missing { Make, Refuse };

    // In the data folder.
    static constexpr std::string_view kDrafts = ".unfinished-writes";
    // What ends the name of a temporary in the drafts folder, and that of a note naming a placeholder
    // (Files::SetAside).
    static constexpr std::string_view kTemporaryEnd = ".tmp", kNoteEnd = ".placeholder";

    explicit WriteFolder(const std::filesystem::path& folder, Missing missing = Missing::Make);
    ~WriteFolder();
    WriteFolder(const WriteFolder&) = delete;
    WriteFolder& operator=(const WriteFolder&) = delete;

    // Why the folder could not be opened, if it could not.
    const std::error_code& Error() const { return error; }
    int Handle() const { return handle; }
    // Where the folder lies below the data folder, where no link is followed, or nothing when it lies outside.
    const std::optional<std::filesystem::path>& Below() const { return below; }
    // The drafts folder, made when missing but never repaired, for a folder opened with Missing::Refuse. -1 when there
    // is none of the program's own.
    int Drafts();

    // Opens a new file for writing in the drafts folder, under a name that nothing else uses, made of `name` and
    // `end`: a temporary that is to become `name` in this folder, or a note. So neither a link nor another copy of the
    // game that writes the same file can be in its place. Gives the descriptor and sets `made`, or gives -1 and leaves
    // errno.
    int CreateUnique(const std::string& name, std::string& made, std::string_view end = kTemporaryEnd) const;
    // Puts what CreateUnique made in the place of `name`, in one step. False, with errno, when it cannot.
    bool Place(const std::string& made, const std::string& name) const;
    // Removes what CreateUnique made.
    void Discard(const std::string& made) const;
    // Whether the name is one that CreateUnique gives with that end.
    static bool IsTemporaryName(std::string_view name, std::string_view end = kTemporaryEnd);

    // Opens the drafts folder in the data folder when it is the program's own, closing one of this user's to others
    // first. Otherwise gives -1 and sets `error`. It is made where nothing stands at its name unless it is opened
    // IfThere, and whatever else stands there is set aside first only where it is to be Repaired.
    enum class Opening { IfThere, MadeWhenMissing, Repaired };
    static int OpenDrafts(int dataFolder, Opening opening, std::error_code& error);

    // Keeps whatever stands at `name` in this folder for the rest of the run: Holds(name) is true while that very file,
    // and not merely one of its name, stands there.
    void Hold(const std::string& name) const;
    bool Holds(const std::string& name) const;

private:
    int handle = -1;
    int drafts = -1;  // The handle itself when the folder lies outside the data folder.
    std::optional<std::filesystem::path> below;
    std::error_code error;
};
