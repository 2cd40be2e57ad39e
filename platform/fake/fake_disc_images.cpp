/*
 * Attaching and detaching edit one list of attached images, and each call is logged before its
 * outcome is decided.
 */
#include "fake_disc_images.h"

#include <algorithm>

namespace tovi::platform {

AttachOutcome FakeDiscImages::Attach(const std::string& image) {
    calls.push_back("attach " + image);
    // Filling in a copy leaves the test's outcome as set for the next Attach.
    AttachOutcome given = outcome;
    if (given.failure == AttachOutcome::Failure::None) {
        given.attached.image = image;
        if (given.attached.mountPoint.empty()) given.attached.mountPoint = "/run/disc";
        attached.push_back(given.attached);
    }
    return given;
}

DetachOutcome FakeDiscImages::Detach(const AttachedImage& image) {
    calls.push_back("detach " + image.mountPoint);
    // A refused detach leaves the image listed as attached.
    if (!detachReason.empty()) return {false, detachReason};
    std::erase_if(attached, [&](const AttachedImage& a) {
        return a.mountPoint == image.mountPoint && a.image == image.image;
    });
    return {true, {}};
}

}  // namespace tovi::platform
