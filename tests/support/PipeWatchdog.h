#pragma once

// A watchdog for code that must not wait on a named pipe: a test that would
// hang there fails instead.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace orvane_test {

// Runs work and gives whether it came back within limit. Work still waiting
// then on opening the named pipe at path is released, so that the test fails
// instead of hanging: the watchdog opens the pipe for reading and writing,
// which makes it the reader a writer waits for and the writer a reader
// waits for.
template <typename Work>
bool ReturnsAtOnce(const QString& path, Work work, std::chrono::milliseconds limit = std::chrono::seconds(5))
{
    std::atomic<bool> done{false};
    std::atomic<bool> late{false};
    const QByteArray native = QFile::encodeName(path);
    std::thread watchdog([&] {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done) {
            if (std::chrono::steady_clock::now() >= deadline) {
                late = true;
                const int fd = ::open(native.constData(), O_RDWR | O_NONBLOCK);
                if (fd >= 0)
                    ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    work();
    done = true;
    watchdog.join();
    return !late;
}

} // namespace orvane_test
