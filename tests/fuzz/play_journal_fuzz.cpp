// The play journal "Tovi.play" as the next start reads it, whatever a crash, a power cut or a
// hand left in it. A journal that reads as a play is one the launcher could have written: its
// group and slot exist, it names a title, and written out again it reads back the same play.

#include "fuzz_support.h"
#include "launcher/play/play_journal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tovi;
    using namespace tovi::fuzz;
    auto journal = ParseJournal(Bytes(data, size));
    if (!journal) return 0;
    Require(journal->group >= 0 && journal->group < 8, "the group exists");
    Require(journal->slot >= 0 && journal->slot < 15, "the slot exists");
    Require(!journal->title.empty(), "the play has a title");
    Require(!journal->end || journal->game, "an end belongs to the journal's game");
    Require(!journal->end || journal->end->game == *journal->game, "the end is the game's own");

    std::string written = FormatJournalHead(*journal);
    if (journal->game) written += FormatJournalGame(*journal->game);
    if (journal->end) written += platform::FormatKeeperNote(*journal->end);
    Require(ParseJournal(written) == journal, "written out again it reads back the same play");
    return 0;
}
