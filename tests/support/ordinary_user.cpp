/*
 * Takes three override capabilities out of the calling thread's effective set for an object's
 * life. The constructor saves the set before lowering it, and the destructor restores it only if
 * the lowering worked. Capabilities belong to a thread, so both have to run on the same one.
 */
#include "ordinary_user.h"

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace tovi::test {
namespace {

bool Capabilities(__user_cap_data_struct (&data)[2], bool set) {
    // Pid 0 means the calling thread; version 3 spreads each set over two 32-bit words, hence the
    // two structs.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(set ? SYS_capset : SYS_capget, &header, data) == 0;
}

// Writing and searching any folder or file, and acting on files one does not own.
constexpr unsigned kOverrides =
    (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);

}  // namespace

OrdinaryUser::OrdinaryUser() {
    __user_cap_data_struct data[2] = {};
    if (!Capabilities(data, false)) {
        ADD_FAILURE() << "cannot read this thread's capabilities";
        return;
    }
    effective_[0] = data[0].effective;
    effective_[1] = data[1].effective;
    if ((data[0].effective & kOverrides) == 0) return;  // an ordinary user already
    // The permitted set stays as it was, which is what lets the destructor raise these rights
    // again.
    data[0].effective &= ~kOverrides;
    lowered_ = Capabilities(data, true);
    if (!lowered_) ADD_FAILURE() << "cannot set aside root's rights";
}

OrdinaryUser::~OrdinaryUser() {
    if (!lowered_) return;
    __user_cap_data_struct data[2] = {};
    if (!Capabilities(data, false)) return;
    data[0].effective = effective_[0];
    data[1].effective = effective_[1];
    if (!Capabilities(data, true)) ADD_FAILURE() << "cannot take root's rights back";
}

}  // namespace tovi::test
