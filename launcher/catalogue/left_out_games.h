#pragma once
// "Tovi.cut" beside "Tovi.ini": the games the end of a desktop session left out of the
// catalogue. A game still on the clipboard then goes back into a free place without a question;
// where none is free it is noted here, and the next start tells the user which game it was and
// where its log lies, then removes the note.
//
// The note holds two lines a game, the title (CP932) and the log's path (the file system's
// form, empty when none could be named), each ended by a line feed. It is given its new content
// atomically, so a session cut short leaves the old note or the new one.

#include <functional>
#include <string>

namespace tovi {

class Catalogue;

inline constexpr const char* kLeftOutFileName = "Tovi.cut";

class LeftOutGames {
public:
    explicit LeftOutGames(Catalogue& catalogue);
    LeftOutGames(const LeftOutGames&) = delete;
    LeftOutGames& operator=(const LeftOutGames&) = delete;

    // Adds the game to the note; false when the note could not be written.
    bool Note(const std::string& cp932Title, const std::string& logPath);
    // Tells of every game noted, one message each, then removes the note. Once `stopped` says
    // so (the session ended while a message was up), nothing more is shown and the note stays
    // for the next start.
    void Tell(const std::function<bool()>& stopped);

private:
    Catalogue& catalogue_;
    std::string path_;
};

}  // namespace tovi
