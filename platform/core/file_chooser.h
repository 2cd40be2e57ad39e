#pragma once
// Choosing a file to open or to save goes through this one service, like the message boxes: the
// window shows a file dialog, a test scripts the answers and reads back every request.

#include <optional>
#include <string>
#include <vector>

namespace tovi::platform {

struct FileFilter {
    std::string cp932Label;             // the program's own text, shown as it stands
    std::vector<std::string> patterns;  // "*.exe", "*.ico"; none: every file
    // Regular files with an execute bit, whatever their names: programs on Linux mostly have no
    // extension. The patterns play no part then.
    bool executables = false;

    bool operator==(const FileFilter&) const = default;
};

struct OpenFileRequest {
    std::string startFolder;    // in the file system's form; empty: the current folder
    std::string defaultSuffix;  // "exe": added to a typed name without one, under a pattern filter
    std::vector<FileFilter> filters;  // in the order shown; the first is in force at first

    bool operator==(const OpenFileRequest&) const = default;
};

struct SaveFileRequest {
    std::string startFolder;    // in the file system's form; empty: the current folder
    std::string suggestedName;  // the file name offered, in the file system's form; may be empty
    std::string defaultSuffix;  // "csv": added to a typed name without one
    std::vector<FileFilter> filters;

    bool operator==(const SaveFileRequest&) const = default;
};

class FileChooser {
public:
    virtual ~FileChooser() = default;
    // Lets the user choose an existing file; its path in the file system's form, or nothing
    // when the user cancels.
    virtual std::optional<std::string> ChooseFileToOpen(const OpenFileRequest& request) = 0;
    // Lets the user name a file to write, new or existing; its path in the file system's form,
    // or nothing when the user cancels. Whether an existing file may be replaced is the caller's
    // question, not the chooser's.
    virtual std::optional<std::string> ChooseFileToSave(const SaveFileRequest& request) = 0;
};

}  // namespace tovi::platform
