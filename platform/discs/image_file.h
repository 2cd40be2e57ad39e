#pragma once
// The file a disc image is attached from. A .cue sheet is no image itself: it names the .bin
// file that holds the disc's tracks, and the first file it names (the first track, where a
// game's data lies) is attached.

#include <string>
#include <string_view>

namespace tovi::platform {

enum class ImageFormat { Iso, Bin, Cue, Nrg, Mdf, Img, Other };

// The format a file's name says, by its extension in any letter case.
ImageFormat FormatOfName(std::string_view path);

struct CueData {
    enum class Status {
        Found,
        SheetUnreadable,  // the sheet is missing, no regular file, or larger than any sheet
        NoFile,           // it names no file
        FileMissing,      // the file it names is not there
    };
    Status status = Status::SheetUnreadable;
    std::string named;  // the name the sheet gives, as it stands
    std::string path;   // for Found: the file, in the file system's form
};

// The first file `cuePath` names, found beside the sheet: the name as written, any '\' read as
// '/', without regard to letter case, and in code page 932 when the sheet was written on a
// Japanese Windows. A name with a folder part is tried, then its last part alone.
CueData ReadCueSheet(const std::string& cuePath);

// The first FILE line's name of a sheet's text: quoted, or up to the next blank.
std::string FirstNamedFile(std::string_view sheet);

}  // namespace tovi::platform
