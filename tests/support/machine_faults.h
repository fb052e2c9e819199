#pragma once
// Faults of a failing machine, caused for real: a file size limit, a tiny disk that fills
// up or is mounted read-only, a run as another, unprivileged user (root ignores file
// modes, so a permission case must drop root to mean anything), and a system that refuses
// io_uring, as containers often do.
#ifndef _WIN32
#include <grp.h>
#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace machine_faults {

// The conventional unprivileged account.
inline constexpr uid_t kNobody = 65534;
inline constexpr gid_t kNoGroup = 65534;

// Files may grow to `bytes` only; a larger write fails with EFBIG instead of a signal.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        savedHandler_ = ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, saved_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        ::signal(SIGXFSZ, savedHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit saved_{};
    sighandler_t savedHandler_{};
};

// The calling thread, and every thread it starts meanwhile, on the one processor it is on:
// a machine with a single core, as far as the code under test can tell.
class OneCore {
  public:
    OneCore() {
        ::sched_getaffinity(0, sizeof saved_, &saved_);
        cpu_set_t one;
        CPU_ZERO(&one);
        const int here = ::sched_getcpu();
        CPU_SET(here >= 0 ? here : 0, &one);
        ::sched_setaffinity(0, sizeof one, &one);
    }
    ~OneCore() { ::sched_setaffinity(0, sizeof saved_, &saved_); }
    OneCore(const OneCore&) = delete;
    OneCore& operator=(const OneCore&) = delete;

  private:
    cpu_set_t saved_{};
};

// A tmpfs of `kilobytes` mounted on `folder` (root only; mounted() says whether it is).
class TinyDisk {
  public:
    TinyDisk(const std::filesystem::path& folder, int kilobytes) : folder_(folder) {
        const std::string options = "size=" + std::to_string(kilobytes) + "k,mode=0777";
        mounted_ = ::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~TinyDisk() {
        if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
    }
    TinyDisk(const TinyDisk&) = delete;
    TinyDisk& operator=(const TinyDisk&) = delete;

    bool mounted() const { return mounted_; }
    bool makeReadOnly() {
        return ::mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

  private:
    std::filesystem::path folder_;
    bool mounted_ = false;
};

// Runs `body` in a child process as the unprivileged user (when started as root) and
// returns its exit status; a child ended by a signal gives 128 + the signal.
inline int runAsNobody(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(kNoGroup) != 0 || ::setuid(kNobody) != 0))
            ::_exit(127);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Runs `body` in a child process whose system answers the system call `number` with
// `error` only, as a container's filter does, and returns its exit status as runAsNobody()
// does; 126 when the refusal could not be put in place.
inline int runRefusingSystemCall(long number, int error, const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        sock_filter refuse[] = {
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(number), 0, 1),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | static_cast<std::uint32_t>(error)),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        };
        const sock_fprog program{static_cast<unsigned short>(std::size(refuse)), refuse};
        if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
            ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0)
            ::_exit(126);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The same for a system that refuses to set up io_uring (EPERM).
inline int runWithoutIoUring(const std::function<int()>& body) {
    return runRefusingSystemCall(__NR_io_uring_setup, EPERM, body);
}

// Gives `folder` and everything in it to the unprivileged user (when started as root), so
// that a case run as that user meets its own folder, with the modes the case gives it.
inline void handToNobody(const std::filesystem::path& folder) {
    if (::geteuid() != 0) return;
    // A file left to root would let the case pass for the wrong reason.
    EXPECT_EQ(::chown(folder.c_str(), kNobody, kNoGroup), 0) << folder;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        EXPECT_EQ(::lchown(entry.path().c_str(), kNobody, kNoGroup), 0) << entry.path();
}

// While it lives, this process touches files as the unprivileged user (when started as
// root). Only the effective ids change, so root comes back at the end of the scope: for
// cases whose body needs this process's own windows, which a forked child cannot drive.
class ActingAsNobody {
  public:
    ActingAsNobody() : wasRoot_(::geteuid() == 0) {
        if (!wasRoot_) return;
        const int count = ::getgroups(0, nullptr);
        groups_.resize(static_cast<std::size_t>(count > 0 ? count : 0));
        if (count > 0) {
            EXPECT_EQ(::getgroups(count, groups_.data()), count);
        }
        const bool acting =
            ::setgroups(0, nullptr) == 0 && ::setegid(kNoGroup) == 0 && ::seteuid(kNobody) == 0;
        EXPECT_TRUE(acting) << "could not act as the unprivileged user";
    }
    ~ActingAsNobody() {
        if (!wasRoot_) return;
        // A later case run as root would otherwise run as the unprivileged user.
        const bool back = ::seteuid(0) == 0 && ::setegid(0) == 0 &&
                          ::setgroups(groups_.size(), groups_.data()) == 0;
        EXPECT_TRUE(back) << "could not act as root again";
    }
    ActingAsNobody(const ActingAsNobody&) = delete;
    ActingAsNobody& operator=(const ActingAsNobody&) = delete;

  private:
    bool wasRoot_;
    std::vector<gid_t> groups_;
};

// A process id that belonged to a process which has ended.
inline unsigned long endedProcessId() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return static_cast<unsigned long>(child);
}

}  // namespace machine_faults
#endif
