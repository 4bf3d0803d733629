#pragma once

#include <cerrno>
#include <csignal>
#include <functional>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lumtest {

/// Another running copy of the program on the same data folder, as a forked process: in the
/// child, work(ready) makes through the program's own classes what that copy is writing and
/// calls ready(), which tells us and then waits, keeping work's objects alive, until the copy
/// is killed. A kill (SIGKILL) leaves what it held as a crash leaves it.
class OtherCopy final {
public:
    using Work = std::function<void(const std::function<void()>& ready)>;

    explicit OtherCopy(const Work& work)
    {
        int fds[2];
        if (::pipe(fds) != 0)
            return;
        mPid = ::fork();
        if (mPid == 0) {
            ::close(fds[0]);
            const int out = fds[1];
            work([out] {
                const char ok = 1;
                (void)::write(out, &ok, 1);
                for (;;)
                    ::pause();
            });
            ::_exit(1); // work gave up before it was ready
        }
        ::close(fds[1]);
        char ok = 0;
        ssize_t got;
        do {
            got = ::read(fds[0], &ok, 1);
        } while (got < 0 && errno == EINTR);
        mReady = mPid > 0 && got == 1;
        ::close(fds[0]);
    }
    ~OtherCopy() { kill(); }
    OtherCopy(const OtherCopy&) = delete;
    OtherCopy& operator=(const OtherCopy&) = delete;

    /// True once the copy holds what work made.
    bool ready() const { return mReady; }

    /// Kills the copy (SIGKILL) and waits for it to be gone.
    void kill()
    {
        if (mPid <= 0)
            return;
        ::kill(mPid, SIGKILL);
        int status = 0;
        ::waitpid(mPid, &status, 0);
        mPid = -1;
    }

private:
    pid_t mPid = -1;
    bool mReady = false;
};

} // namespace lumtest
