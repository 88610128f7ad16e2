#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace ember {

/// A real HTTP server on 127.0.0.1, with a thread for each connection.
class LoopbackServer {
public:
    /// Takes the whole request as it was sent and gives the bytes to send back. It may take its time.
    using Handler = std::function<std::string(const std::string& request)>;

    explicit LoopbackServer(Handler handler);
    ~LoopbackServer();

    static std::string Reply(int status, std::string_view body, std::string_view moreHeaders = "");
    /// An address at which nobody listens.
    static std::string DeadUrl();

    std::string url(std::string_view path = "/") const;
    std::vector<std::string> requests() const;

private:
    void Accept();
    void Serve(int connection);

    Handler m_Handler;
    int m_Socket;
    int m_Port = 0;
    mutable std::mutex m_Mutex;
    std::vector<std::string> m_Requests;
    std::thread m_Acceptor;
};

/// Waits, on the wall clock, for what another thread does. False when that takes absurdly long.
bool Eventually(const std::function<bool()>& done);

}  // namespace ember
