// The socket through which a second launcher asks the first to come to the front: where it
// lies, who may reach it, and that it takes its one request and nothing else.

#include "platform/instance/raise_requests.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "tests/support/temp_folder.h"

namespace tovi::test {
namespace {
namespace fs = std::filesystem;
using platform::AskToRaise;
using platform::RaiseRequests;
using platform::RaiseSocketPath;
using platform::UniqueFd;

// Nothing creates this folder; it only serves as the key from which the socket's path is derived.
constexpr const char* kProgram = "/home/me/Tovi/";
// These 24 bytes must match what the listener accepts exactly, because some tests send them
// through a bare socket instead of AskToRaise.
constexpr const char* kRequest = "tovi: come to the front\n";

// Uses lstat so that a link would be reported as itself. The result holds the file type as well as
// the permissions, so callers mask it or use S_ISSOCK.
mode_t ModeOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st.st_mode;
}

// A client of its own, to send what a launcher would never send.
UniqueFd Connect(const std::string& path) {
    // SOCK_SEQPACKET keeps message bounds: one send arrives as one message, so a text that is too
    // short or too long stays recognisable as such.
    UniqueFd fd(::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address starts zeroed and its last byte is left alone, so the path stays terminated even
    // if it is cut.
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    EXPECT_EQ(::connect(fd.Get(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0)
        << std::strerror(errno);
    return fd;
}

// Every test gets a runtime folder of its own, so sockets of different tests never meet although
// the program folder is the same.
class RaiseSocket : public testing::Test {
protected:
    std::string Path() const { return RaiseSocketPath(runtime.Path(), kProgram); }
    std::unique_ptr<RaiseRequests> Listen() {
        return RaiseRequests::Listen(runtime.Path(), kProgram);
    }

    TempFolder runtime;  // as $XDG_RUNTIME_DIR
};

TEST_F(RaiseSocket, LiesInAPrivateFolderNamedShortByTheProgramFolder) {
    std::string path = Path();
    EXPECT_EQ(fs::path(path).parent_path(), fs::path(runtime / "tovi-launchers"));
    // The name has the same length however long the program folder is, which saves room in
    // sun_path, 108 bytes on Linux.
    EXPECT_EQ(fs::path(path).filename().string().size(), 16u);
    EXPECT_NE(path, RaiseSocketPath(runtime.Path(), "/home/me/Other/"));
    EXPECT_EQ(path, RaiseSocketPath(runtime.Path(), kProgram)) << "the same in every run";
    auto listening = Listen();
    ASSERT_NE(listening, nullptr);
    EXPECT_EQ(ModeOf(runtime / "tovi-launchers") & 07777, 0700u);
    EXPECT_TRUE(S_ISSOCK(ModeOf(path)));
    EXPECT_EQ(ModeOf(path) & 0777, 0600u);
    listening.reset();
    EXPECT_FALSE(fs::exists(fs::symlink_status(path))) << "the socket goes with its launcher";
    // No runtime folder, or one whose path leaves no room in a socket's address: no socket.
    EXPECT_EQ(RaiseSocketPath("", kProgram), "");
    EXPECT_EQ(RaiseSocketPath("relative/run", kProgram), "");
    // 101 bytes of folder, 16 for "/tovi-launchers/" and 16 for the name make 133, more than an
    // address holds.
    EXPECT_EQ(RaiseSocketPath("/" + std::string(100, 'r'), kProgram), "");
    EXPECT_EQ(RaiseRequests::Listen("", kProgram), nullptr);
    EXPECT_FALSE(AskToRaise("", kProgram));
}

TEST_F(RaiseSocket, TheRequestArrivesOnceAndOnlyForItsProgramFolder) {
    auto listening = Listen();
    ASSERT_NE(listening, nullptr);
    EXPECT_FALSE(listening->TakeRequests()) << "nothing has come yet";
    EXPECT_FALSE(AskToRaise(runtime.Path(), "/home/me/Other/")) << "no launcher there";
    // Asker and listener share this thread, so AskToRaise has to succeed before TakeRequests runs
    // and cannot wait for an answer.
    ASSERT_TRUE(AskToRaise(runtime.Path(), kProgram));
    EXPECT_TRUE(listening->TakeRequests());
    EXPECT_FALSE(listening->TakeRequests());
    ASSERT_TRUE(AskToRaise(runtime.Path(), kProgram));
    ASSERT_TRUE(AskToRaise(runtime.Path(), kProgram));
    // Two requests waiting together are taken by one call and count as one; the next call finds
    // nothing.
    EXPECT_TRUE(listening->TakeRequests());
    EXPECT_FALSE(listening->TakeRequests());
}

TEST_F(RaiseSocket, AConnectionThatSendsLaterIsWaitedForWithoutWaiting) {
    auto listening = Listen();
    ASSERT_NE(listening, nullptr);
    UniqueFd early = Connect(Path());
    // The client is connected but silent. Blocking here would hang the test, as the send comes
    // later in the same thread, and dropping the connection would lose the request.
    EXPECT_FALSE(listening->TakeRequests());
    ASSERT_EQ(::send(early.Get(), kRequest, std::strlen(kRequest), 0),
              static_cast<ssize_t>(std::strlen(kRequest)));
    EXPECT_TRUE(listening->TakeRequests());
}

struct Message {
    const char* name;
    std::string bytes;  // none: the client hangs up without a word
};

class OtherMessage : public RaiseSocket, public testing::WithParamInterface<Message> {};

TEST_P(OtherMessage, IsRefusedAndItsConnectionClosed) {
    auto listening = Listen();
    ASSERT_NE(listening, nullptr);
    UniqueFd client = Connect(Path());
    const std::string& message = GetParam().bytes;
    // Only the sending side is shut: the client must still be able to read, to see below that the
    // launcher hung up.
    if (message.empty()) {
        ::shutdown(client.Get(), SHUT_WR);
    } else {
        ASSERT_EQ(::send(client.Get(), message.data(), message.size(), 0),
                  static_cast<ssize_t>(message.size()));
    }
    EXPECT_FALSE(listening->TakeRequests());
    char byte;
    // A result of 0 means the other end closed. On a connection still open and silent,
    // MSG_DONTWAIT would make this -1 instead of waiting.
    EXPECT_EQ(::recv(client.Get(), &byte, 1, MSG_DONTWAIT), 0) << "the launcher hung up";
    // The next launcher's request still comes through.
    ASSERT_TRUE(AskToRaise(runtime.Path(), kProgram));
    EXPECT_TRUE(listening->TakeRequests());
}

const std::string kRequestText = kRequest;

// "AnotherEnd" has the right 24 bytes but for the last, so neither the length nor the beginning
// alone may decide. The names become part of the test names and must be unique, of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Messages, OtherMessage,
                         testing::Values(Message{"Nothing", ""}, Message{"Shorter", "tovi: come"},
                                         Message{"Longer", kRequestText + "and more"},
                                         Message{"Another", "tovi: quit now please\n"},
                                         Message{"AnotherEnd", kRequestText.substr(0, 23) + "\r"}),
                         [](const auto& test) { return std::string(test.param.name); });

// Root runs the tests, so another user is a child process that gives up root.
TEST_F(RaiseSocket, AnotherUsersRequestIsRefusedEvenWhereItCanReachTheSocket) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    auto listening = Listen();
    ASSERT_NE(listening, nullptr);
    // Left open by mistake: only the peer's credentials stand between the two.
    ::chmod((runtime / "tovi-launchers").c_str(), 0755);
    ::chmod(Path().c_str(), 0777);
    ::chmod(runtime.Path().c_str(), 0755);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves only through _exit. Returning would run the destructors of the copied
    // listener and fixture, which act on the parent's files.
    if (child == 0) {
        // The group goes first: once the user is no longer root, the group could not be changed.
        // Exit code 2 means this failed, 1 that nothing was sent, 0 that the request went out.
        if (::setresgid(65534, 65534, 65534) != 0 || ::setresuid(65534, 65534, 65534) != 0)
            ::_exit(2);
        int fd = ::socket(AF_UNIX, SOCK_SEQPACKET, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, Path().c_str(), sizeof address.sun_path - 1);
        bool sent = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                    ::send(fd, kRequest, std::strlen(kRequest), MSG_NOSIGNAL) > 0;
        ::_exit(sent ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    // Shows that the request did reach the socket, so the refusal below is not just an empty
    // queue.
    ASSERT_EQ(WEXITSTATUS(status), 0) << "the other user could not send at all";
    EXPECT_FALSE(listening->TakeRequests());
    // And a second launcher never speaks to a socket in a folder that is not private.
    EXPECT_FALSE(AskToRaise(runtime.Path(), kProgram));
}

TEST_F(RaiseSocket, AFolderThatIsNotTheUsersOwnAndPrivateIsNeverUsed) {
    fs::create_directory(runtime / "elsewhere");
    fs::create_directory_symlink(runtime / "elsewhere", runtime / "tovi-launchers");
    EXPECT_EQ(Listen(), nullptr) << "a link";
    // Removes the link itself, not the folder it points to.
    fs::remove(runtime / "tovi-launchers");
    fs::create_directory(runtime / "tovi-launchers");
    ::chmod((runtime / "tovi-launchers").c_str(), 0750);
    EXPECT_EQ(Listen(), nullptr) << "others may enter";
    // The refusal comes before any socket is made, so the folder stays empty.
    EXPECT_TRUE(fs::is_empty(runtime / "tovi-launchers"));
}

TEST_F(RaiseSocket, WhatALauncherThatDiedLeftIsReplacedAndALaterOnesSocketKept) {
    fs::create_directory(runtime / "tovi-launchers");
    ::chmod((runtime / "tovi-launchers").c_str(), 0700);
    {
        // A socket nobody listens on any more.
        UniqueFd dead(::socket(AF_UNIX, SOCK_SEQPACKET, 0));
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, Path().c_str(), sizeof address.sun_path - 1);
        // bind creates the socket's file, and closing the descriptor at the end of this block does
        // not remove it. That leaves a path with nobody behind it.
        ASSERT_EQ(::bind(dead.Get(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    }
    EXPECT_FALSE(AskToRaise(runtime.Path(), kProgram)) << "no launcher listens there";
    auto first = Listen();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(AskToRaise(runtime.Path(), kProgram));
    EXPECT_TRUE(first->TakeRequests());
    // The folder's next launcher made its own socket while the first was still ending.
    auto next = Listen();
    ASSERT_NE(next, nullptr);
    // Both listeners used the same path, but it now belongs to next. If first removed it by name
    // alone, the request below would find no socket.
    first.reset();
    ASSERT_TRUE(AskToRaise(runtime.Path(), kProgram));
    EXPECT_TRUE(next->TakeRequests());
    // Nothing but a socket is ever removed.
    next.reset();
    // next has taken its socket away, so the path is free for an ordinary file, which must survive
    // the attempt to listen.
    WriteFile(Path(), "a file of the user's");
    EXPECT_EQ(Listen(), nullptr);
    EXPECT_EQ(ReadFile(Path()), "a file of the user's");
}

}  // namespace
}  // namespace tovi::test
