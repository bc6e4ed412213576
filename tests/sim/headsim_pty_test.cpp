/*
 * Starts the headsim program as a child process on two pipes and reads the pseudo-terminal path it
 * prints as its first output line. It then talks to that terminal as a receiver would. It waits
 * for a checked measurement frame, sends an identity request and switches the relay through the
 * program's standard input. HeadsimProcess owns the child and both pipe ends. readFrameUntil
 * buffers terminal bytes and cuts them with the receiver-side helpers. The quit command has to be
 * acknowledged before waitForExit can see the output close.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QElapsedTimer>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>

#include "receiverside.h"

namespace velmora::sim {
namespace {

using testing::checkedValues;
using testing::cutFrames;

// The headsim program, started with pipes on its standard input and output.
class HeadsimProcess {
  public:
    explicit HeadsimProcess(const std::vector<std::string>& arguments) {
        int toChild[2];
        int fromChild[2];
        // If either pipe cannot be made, the constructor returns with pid_ still -1, so the
        // destructor has nothing to kill.
        if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0)
            return;
        pid_ = ::fork();
        // In the child, the pipe ends become standard input and output before execv, and 127 is
        // the exit status when execv fails.
        if (pid_ == 0) {
            ::dup2(toChild[0], STDIN_FILENO);
            ::dup2(fromChild[1], STDOUT_FILENO);
            ::close(toChild[1]);
            ::close(fromChild[0]);
            // execv wants non-const pointers, hence the casts; the program path comes first and
            // the null pointer added below ends the array.
            std::vector<char*> argv{const_cast<char*>(VELMORA_HEADSIM_PATH)};
            for (const std::string& argument : arguments)
                argv.push_back(const_cast<char*>(argument.c_str()));
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(toChild[0]);
        ::close(fromChild[1]);
        stdin_ = toChild[1];
        stdout_ = fromChild[0];
    }

    ~HeadsimProcess() {
        // A child that waitForExit has not reaped is terminated and waited for, so no process
        // outlives the test.
        if (pid_ > 0 && !exited_) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
        for (int fd : {stdin_, stdout_})
            if (fd >= 0)
                ::close(fd);
    }

    // One line of its output, waiting at most timeoutMs.
    std::string readLine(int timeoutMs) {
        std::string line;
        char c = 0;
        pollfd query{stdout_, POLLIN, 0};
        // The loop reads one byte at a time so nothing after the newline is consumed, and the
        // timeout applies to each byte rather than to the whole line. It stops on timeout, end of
        // file or error, so an empty result means nothing arrived in time.
        while (::poll(&query, 1, timeoutMs) > 0 && ::read(stdout_, &c, 1) == 1 && c != '\n')
            line += c;
        return line;
    }

    // An ASSERT in a void member returns only from send, not from the calling test.
    void send(const std::string& line) { ASSERT_GT(::write(stdin_, line.data(), line.size()), 0); }

    // Its exit status once it has closed its output, waiting at most timeoutMs for that.
    int waitForExit(int timeoutMs) {
        char buffer[256];
        pollfd query{stdout_, POLLIN, 0};
        // Output is read and discarded until read returns zero or fails, and only then is the
        // child reaped. A timeout, or a child ended by a signal, gives -1.
        while (::poll(&query, 1, timeoutMs) > 0) {
            if (::read(stdout_, buffer, sizeof buffer) <= 0) {
                int status = 0;
                ::waitpid(pid_, &status, 0);
                exited_ = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
        }
        return -1;
    }

  private:
    pid_t pid_ = -1;
    int stdin_ = -1;
    int stdout_ = -1;
    bool exited_ = false;
};

// Reads from the terminal until a frame the condition accepts arrives.
QByteArray readFrameUntil(int fd, const std::function<bool(const QByteArray&)>& wanted) {
    // received keeps every byte since the start and is cut again on each pass, so the first
    // accepted frame in stream order is returned even if it arrived in an earlier read.
    QByteArray received;
    QElapsedTimer clock;
    clock.start();
    // Gives up after 5000 ms with an empty array; the 200 ms polls let the clock be checked again.
    while (clock.elapsed() < 5000) {
        pollfd query{fd, POLLIN, 0};
        if (::poll(&query, 1, 200) <= 0)
            continue;
        char buffer[512];
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count > 0)
            received.append(buffer, count);
        for (const QByteArray& frame : cutFrames(received))
            if (wanted(frame))
                return frame;
    }
    return {};
}

TEST(Headsim, ServesTheHeadOnARealPseudoTerminal) {
    HeadsimProcess headsim({"--rate", "10", "--weight", "900", "--seconds", "30"});
    const std::string slavePath = headsim.readLine(5000);
    // rfind at position 0 checks only that the path starts with /dev/.
    ASSERT_EQ(slavePath.rfind("/dev/", 0), 0u) << slavePath;

    // O_NOCTTY keeps the terminal from becoming the test's controlling terminal, and O_NONBLOCK
    // keeps read from blocking.
    const int port = ::open(slavePath.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(port, 0) << std::strerror(errno);

    const QByteArray measures =
        readFrameUntil(port, [](const QByteArray& f) { return f[1] == 'M'; });
    ASSERT_FALSE(measures.isEmpty());
    EXPECT_TRUE(checkedValues(measures)) << measures.constData();

    // The identity request is answered on the terminal with a frame of kind L.
    ASSERT_EQ(::write(port, "[V]", 3), 3);
    const QByteArray memory = readFrameUntil(port, [](const QByteArray& f) { return f[1] == 'L'; });
    EXPECT_TRUE(memory.contains("Seriale:")) << memory.constData();

    // The relay command goes to the program's standard input, not to the terminal.
    headsim.send("relay on\n");
    EXPECT_EQ(headsim.readLine(5000), "ok");
    const QByteArray powered = readFrameUntil(port, [](const QByteArray& f) {
        const auto values = checkedValues(f);
        // Value 21 of an M frame is the status word, whose bit zero is the relay. Requiring
        // exactly 1.0 also requires every other status bit to be clear.
        return f[1] == 'M' && values && values->at(21) == 1.0;
    });
    EXPECT_FALSE(powered.isEmpty());

    ::close(port);
    headsim.send("quit\n");
    EXPECT_EQ(headsim.readLine(5000), "ok");
    // Exit status 0 is expected only after the quit command was acknowledged.
    EXPECT_EQ(headsim.waitForExit(5000), 0);
}

}  // namespace
}  // namespace velmora::sim
