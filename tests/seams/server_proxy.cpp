/*
 * Relays connections between a listening Unix socket of its own and the server's socket. One
 * thread accepts, and each accepted connection gets a Pipe with a thread that runs pump, which
 * hands waiting data to pass. Tests steer these threads through atomic flags, while the list of
 * pipes is guarded by a mutex. Cutting a connection only shuts its sockets down; the destructor
 * closes them once the threads have ended.
 */
#include "tests/seams/server_proxy.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace rt::sql {
namespace {

// The socket a libpq folder and port name.
std::string socket_in(const std::string& folder) { return folder + "/.s.PGSQL.5432"; }

// Takes the last host=, the one libpq would use. In "host=/tmp/pg dbname=x" the blank is at 12, so
// 12 - 0 - 5 leaves the seven characters of "/tmp/pg".
std::string host_of(const std::string& conninfo) {
  size_t at = conninfo.rfind("host=");
  if (at == std::string::npos) throw std::invalid_argument("no host= in " + conninfo);
  size_t end = conninfo.find(' ', at);
  return conninfo.substr(at + 5, end == std::string::npos ? std::string::npos : end - at - 5);
}

sockaddr_un address_of(const std::string& path) {
  sockaddr_un a{};
  a.sun_family = AF_UNIX;
  // Copies at most one byte less than the field holds, so the zeroed structure keeps its
  // terminator.
  std::strncpy(a.sun_path, path.c_str(), sizeof a.sun_path - 1);
  return a;
}

// Gives -1 when the server cannot be reached; otherwise the caller owns the descriptor.
int connect_to(const std::string& path) {
  int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un a = address_of(path);
  if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

// The simple-protocol message of a COMMIT: 'Q', its length, the text.
const std::string kCommitMessage(
    "Q\0\0\0\x0b"
    "COMMIT\0",
    12);

}  // namespace

struct ServerProxy::Pipe {
  int desk = -1;
  int server = -1;
  std::thread thread;
  // Shutdown wakes a thread waiting in poll but keeps both descriptors reserved. Closing them here
  // could let their numbers be reused while that thread still reads from them.
  void cut() {
    shutdown(desk, SHUT_RDWR);
    shutdown(server, SHUT_RDWR);
  }
};

ServerProxy::ServerProxy(const std::string& conninfo)
    : conninfo_(conninfo), server_socket_(socket_in(host_of(conninfo))) {
  std::string pattern = (std::filesystem::temp_directory_path() / "materials-proxy-XXXXXX").string();
  // mkdtemp writes the final name over the X characters, so it needs the string's own buffer.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make the proxy's folder");
  folder_ = pattern;
  listener_ = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un a = address_of(socket_in(folder_));
  if (bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(listener_, 16) != 0)
    throw std::runtime_error("cannot listen on " + socket_in(folder_));
  // Started last, since the loop uses the listener and paths set above. The socket already
  // listens, so a desk may connect as soon as the constructor returns.
  acceptor_ = std::thread([this] { accept_loop(); });
}

ServerProxy::~ServerProxy() {
  // The order matters: the flag is set before the shutdown wakes accept, so the loop ends. With
  // the acceptor joined no pipe can be added, and the list may be walked without the lock. The
  // pipes are then cut so that their threads can be joined, and closed last.
  stopping_ = true;
  shutdown(listener_, SHUT_RDWR);
  acceptor_.join();
  close(listener_);
  reachable(false);
  for (auto& pipe : pipes_) {
    pipe->thread.join();
    close(pipe->desk);
    close(pipe->server);
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

// libpq takes the last of a repeated keyword.
std::string ServerProxy::conninfo() const { return conninfo_ + " host=" + folder_; }

void ServerProxy::reachable(bool yes) {
  // Set before cutting, so a desk that reconnects at once is turned away. Going back to true lets
  // new connections in but does not revive old ones.
  down_ = !yes;
  if (yes) return;
  std::lock_guard<std::mutex> lock(pipes_mutex_);
  for (auto& pipe : pipes_) pipe->cut();
}

void ServerProxy::accept_loop() {
  while (!stopping_) {
    int desk = accept(listener_, nullptr, nullptr);
    if (desk < 0) continue;
    // While down, the desk's connection is accepted and closed at once, so the desk sees it end
    // instead of waiting.
    int server = down_ ? -1 : connect_to(server_socket_);
    if (server < 0) {
      close(desk);
      continue;
    }
    std::lock_guard<std::mutex> lock(pipes_mutex_);
    pipes_.push_back(std::make_unique<Pipe>(Pipe{desk, server, {}}));
    // The list holds pointers, so this reference stays valid for the thread when the list grows.
    Pipe& pipe = *pipes_.back();
    pipe.thread = std::thread([this, &pipe] { pump(pipe); });
  }
}

void ServerProxy::pump(Pipe& pipe) {
  // Kept per connection, so that the answer cut is the one on the connection that sent the COMMIT.
  bool awaiting_commit_answer = false;
  pollfd fds[] = {{pipe.desk, POLLIN, 0}, {pipe.server, POLLIN, 0}};
  while (poll(fds, 2, -1) > 0) {
    // Any event counts, including a hang-up; the read in pass then finds the end and stops the
    // loop.
    bool desk_spoke = fds[0].revents != 0, server_spoke = fds[1].revents != 0;
    if (desk_spoke && !pass(pipe.desk, pipe.server, true, awaiting_commit_answer)) break;
    if (server_spoke && !pass(pipe.server, pipe.desk, false, awaiting_commit_answer)) break;
  }
  // When one side ends, the other is shut down too, so neither waits for a partner that is gone.
  pipe.cut();
}

bool ServerProxy::pass(int from, int to, bool from_desk, bool& awaiting_commit_answer) {
  char buffer[65536];
  ssize_t n = read(from, buffer, sizeof buffer);
  if (n <= 0) return false;
  std::string_view sent(buffer, static_cast<size_t>(n));
  // The pattern is twelve bytes: the letter, a length of 11 that counts its own four bytes, and
  // COMMIT with its closing zero. The flag is cleared on a match, so one request cuts one answer,
  // and the COMMIT itself is still sent on below.
  if (from_desk && cut_commit_answer_ && sent.find(kCommitMessage) != std::string_view::npos) {
    cut_commit_answer_ = false;
    awaiting_commit_answer = true;
  } else if (!from_desk && awaiting_commit_answer) {
    // The server has answered the COMMIT: it is done there, and the desk never learns it.
    if (down_after_cut_) down_ = true;
    return false;
  }
  // A side already gone must end this connection, not the test process.
  return send(to, buffer, static_cast<size_t>(n), MSG_NOSIGNAL) == n;
}

}  // namespace rt::sql
