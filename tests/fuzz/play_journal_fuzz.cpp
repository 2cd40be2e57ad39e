// The play journal "Tovi.play" as the next start reads it, whatever a crash, a power cut or a
// hand left in it. A journal that reads as a play is one the launcher could have written: its
// group and slot exist, it names a title, an end it holds is that of the process whose end is
// the play's (the keeper, or an earlier build's game), and written out again it reads back the
// same play.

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
    Require(!journal->end || journal->Ender(), "an end belongs to a process the journal names");
    Require(!journal->end || journal->end->process == *journal->Ender(),
            "the end is that of the keeper, or of an earlier build's game");

    std::string written = FormatJournalHead(*journal);
    if (journal->keeper) written += FormatJournalKeeper(*journal->keeper);
    if (journal->game) written += FormatJournalGame(*journal->game);
    if (journal->end) written += platform::FormatKeeperNote(*journal->end);
    Require(ParseJournal(written) == journal, "written out again it reads back the same play");
    return 0;
}
