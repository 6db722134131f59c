// A stand-in for the network between a desk and the test server: a Unix
// socket of its own that passes every byte of every connection both ways to
// the server's socket, on threads of its own. A test cuts what a network
// would: the answer to the next COMMIT (the server has committed, the desk
// never hears it), every connection now, or every connection until the
// server is reachable again. The proxy owns its socket and threads; its
// destructor ends them.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace rt::sql {

class ServerProxy {
 public:
  // `conninfo` names the server by its socket folder (host=/folder).
  explicit ServerProxy(const std::string& conninfo);
  ~ServerProxy();
  ServerProxy(const ServerProxy&) = delete;
  ServerProxy& operator=(const ServerProxy&) = delete;

  // The same connection string, through the proxy.
  std::string conninfo() const;
  // The next COMMIT reaches the server; its answer does not reach the desk
  // (and, `then_down`, the server is unreachable from then on).
  void cut_answer_to_next_commit(bool then_down = false) {
    down_after_cut_ = then_down;
    cut_commit_answer_ = true;
  }
  // Drops every open connection and refuses new ones until reachable(true).
  void reachable(bool yes);

 private:
  struct Pipe;
  void accept_loop();
  void pump(Pipe& pipe);
  // Passes what one side sent to the other; false when the connection ends.
  bool pass(int from, int to, bool from_desk, bool& awaiting_commit_answer);

  std::string conninfo_;
  std::string server_socket_;
  std::string folder_;
  int listener_ = -1;
  std::atomic<bool> stopping_{false};
  std::atomic<bool> cut_commit_answer_{false};
  std::atomic<bool> down_{false};
  std::atomic<bool> down_after_cut_{false};
  std::mutex pipes_mutex_;
  std::vector<std::unique_ptr<Pipe>> pipes_;
  std::thread acceptor_;
};

}  // namespace rt::sql
