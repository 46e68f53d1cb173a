#pragma once
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

// The folder cannot be written while this lives, even when the tests run as root (whose
// permission override is set aside meanwhile).
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder) : _folder(std::move(folder)) {
        chmod(_folder.c_str(), 0500);
        syscall(SYS_capget, &_header, _caps);
        __user_cap_data_struct reduced[2] = {_caps[0], _caps[1]};
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        syscall(SYS_capset, &_header, reduced);
    }
    ~ReadOnlyFolder() {
        syscall(SYS_capset, &_header, _caps);
        chmod(_folder.c_str(), 0700);
    }

private:
    std::filesystem::path _folder;
    __user_cap_header_struct _header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct _caps[2]{};
};
