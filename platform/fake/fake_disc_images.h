#pragma once
// Disc images as the test sets them up: what attaching gives and whether detaching succeeds.
// Each call is recorded, and what is attached now is kept.

#include <string>
#include <vector>

#include "platform/discs/disc_images.h"

namespace tovi::platform {

class FakeDiscImages final : public DiscImages {
public:
    // Gives `outcome`, with the image's path set in its record when nothing failed.
    AttachOutcome Attach(const std::string& image) override;
    // Succeeds unless `detachReason` is set, which is then the failure's reason.
    DetachOutcome Detach(const AttachedImage& attached) override;

    AttachOutcome outcome;  // what Attach gives: by default attached at "/run/disc"
    std::string detachReason;
    std::vector<AttachedImage> attached;  // attached now
    std::vector<std::string> calls;       // "attach <image>", "detach <mount point>", in order
};

}  // namespace tovi::platform
