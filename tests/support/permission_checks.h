#pragma once
// Root reads and writes files whatever their mode. While a
// PermissionChecksApply lives, the process's effective capabilities that
// bypass file permissions are lowered, so a file of mode 0 is unreadable to
// root too, as it is to a player; they are raised again at its end. For
// other users it changes nothing. Capabilities belong to a thread: use it
// on the thread that opens the files.

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace test_support {

class PermissionChecksApply {
public:
    PermissionChecksApply() {
        if (capabilities(SYS_capget, saved_) != 0) return;
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        lowered[0].effective &= ~(bit(CAP_DAC_OVERRIDE) | bit(CAP_DAC_READ_SEARCH));
        lowered_ = capabilities(SYS_capset, lowered) == 0;
    }
    ~PermissionChecksApply() {
        if (lowered_) capabilities(SYS_capset, saved_);
    }
    PermissionChecksApply(const PermissionChecksApply&) = delete;
    PermissionChecksApply& operator=(const PermissionChecksApply&) = delete;

private:
    static constexpr unsigned bit(int capability) { return 1u << capability; }
    static long capabilities(long call, __user_cap_data_struct* data) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        return syscall(call, &header, data);
    }

    __user_cap_data_struct saved_[2] = {};
    bool lowered_ = false;
};

}  // namespace test_support
