#pragma once
// A CD game under Wine finds its disc through a drive letter of the Wine prefix: a link
// "dosdevices/e:" to where the disc is mounted, and "dosdevices/e::" to the drive's device.
// The launcher makes such a link when the prefix has none for the letter, and moves a link it
// made to the current disc's mount point (desktops mount each disc under its own label). A link
// the user made is never changed. The letters whose links the launcher made are listed in the
// prefix's file "tovi-disc-links" (disc_links_record.h), which also notes the letters lent to a
// disc image for a play (wine_lent_letter.h): such a letter is left alone here.

#include <string>

namespace tovi::platform {

enum class DiscLink {
    Linked,     // the letter leads to the disc's mount point now
    UsersOwn,   // the prefix has a link of the user's for the letter: left as it is
    NotLinked,  // the links could not be made
};

// `prefix`: the Wine prefix (absolute); `letter`: 'D' to 'Q'; `mountPoint`: where the disc is
// mounted; `device`: the drive's device ("/dev/sr0").
DiscLink LinkDiscDrive(const std::string& prefix, char letter, const std::string& mountPoint,
                       const std::string& device);

}  // namespace tovi::platform
