#pragma once
// What a play needs of the outside world beyond the catalogue's services: the programs' lookup,
// processes and their wait, the optical drives with the drive's pauses, the CD prompt, the busy
// sign shown while the drive blocks the window, the window shown while a play goes on past its
// program, and for a game played from its disc image the images and the file chooser that picks
// one.

#include "cd_prompt.h"
#include "platform/core/busy_sign.h"
#include "platform/core/file_chooser.h"
#include "platform/core/services.h"
#include "platform/core/sleeper.h"
#include "platform/discs/disc_images.h"
#include "platform/drives/optical_drives.h"
#include "platform/processes/processes.h"
#include "platform/processes/program_resolver.h"
#include "still_playing_prompt.h"

namespace tovi {

struct PlayServices {
    platform::Services& env;
    const platform::ProgramResolver& programs;
    platform::Processes& processes;
    platform::ProcessWait& processWait;
    platform::OpticalDrives& drives;
    platform::Sleeper& sleeper;
    CdPrompt& cdPrompt;
    platform::BusySign& busy;
    // Shown when an Auto-mode play's program has ended and the rest of the play goes on; none:
    // the wait goes on until the whole play has ended.
    StillPlayingPrompt* stillPlaying = nullptr;
    // Attaches a game's disc image for its play; none: an image cannot be attached.
    platform::DiscImages* images = nullptr;
    // Picks a disc image for a game whose drive is missing; none: nothing can be picked.
    platform::FileChooser* chooser = nullptr;
};

}  // namespace tovi
