#pragma once

// Limits the size of every file this process writes, so that a save fails
// half-way as it does on a full disk, and lifts the limit again when it goes.
//
// It leaves SIGXFSZ alone: a write past the limit fails with EFBIG only in a
// process that ignores that signal, as the program does from its start-up
// (SafeFileWriter::ignoreFileSizeSignal, which AppStartup::Start calls).
// Elsewhere the first such write ends the process.

#include <sys/resource.h>

namespace orvane_test {

class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
};

} // namespace orvane_test
