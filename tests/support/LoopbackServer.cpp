/*
 * Accepts connections on a loopback socket and answers one request on each. The constructor learns
 * its port and then starts the accepting thread, which gives each connection a thread in Serve.
 * Serve reads until the request is complete, records it under the mutex and sends what the handler
 * returns. The destructor stops the acceptor, which in turn ends and joins the serving threads.
 */
#include "support/LoopbackServer.h"

#include "platform/services/Format.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace ember {
namespace {

// A proxy named in the environment must not come between a test and its server.
const int kProxyBypassed = setenv("no_proxy", "127.0.0.1", 1);

bool IsComplete(const std::string& request) {
    const std::size_t headersEnd = request.find("\r\n\r\n");
    if (headersEnd == request.npos)
        return false;
    constexpr std::string_view kLength = "Content-Length: ";
    const std::size_t at = request.find(kLength);
    // A missing header gives npos, which lies past headersEnd, so the length is 0. "GET /
    // HTTP/1.1" has 14 characters, so with its blank line it is complete at 14 + 4 + 0 = 18.
    const std::size_t length = at < headersEnd ? std::stoul(request.substr(at + kLength.size())) : 0;
    return request.size() >= headersEnd + 4 + length;
}

}  // namespace

LoopbackServer::LoopbackServer(Handler handler)
    : m_Handler(std::move(handler)), m_Socket(socket(AF_INET, SOCK_STREAM, 0)) {
    // Port 0 lets the system choose a free one, which getsockname writes back into address.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(m_Socket, generic, size) != 0 || listen(m_Socket, SOMAXCONN) != 0 ||
        getsockname(m_Socket, generic, &size) != 0)
        throw std::system_error(errno, std::generic_category(), "loopback server");
    m_Port = ntohs(address.sin_port);
    m_Acceptor = std::thread([this] { Accept(); });
}

LoopbackServer::~LoopbackServer() {
    // Makes the blocked accept fail, which ends the loop in Accept. The close waits for the join
    // so that the thread cannot meet a reused descriptor.
    shutdown(m_Socket, SHUT_RDWR);
    m_Acceptor.join();
    close(m_Socket);
}

// Extra headers must each end in "\r\n", because the blank line follows directly.
std::string LoopbackServer::Reply(int status, std::string_view body, std::string_view moreHeaders) {
    return Format("HTTP/1.1 {} Status\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}", status, body.size(),
                  moreHeaders, body);
}

std::string LoopbackServer::DeadUrl() {
    return "http://127.0.0.1:1/";
}

std::string LoopbackServer::url(std::string_view path) const {
    return Format("http://127.0.0.1:{}{}", m_Port, path);
}

std::vector<std::string> LoopbackServer::requests() const {
    const std::lock_guard lock(m_Mutex);
    return m_Requests;
}

void LoopbackServer::Accept() {
    std::vector<std::pair<int, std::thread>> connections;
    for (int connection; (connection = accept(m_Socket, nullptr, nullptr)) >= 0;)
        connections.emplace_back(connection, std::thread([this, connection] { Serve(connection); }));
    for (auto& [connection, thread] : connections) {
        // Wakes a Serve still waiting in recv. A running handler is waited for.
        shutdown(connection, SHUT_RDWR);
        thread.join();
        close(connection);
    }
}

void LoopbackServer::Serve(int connection) {
    std::string request;
    while (!IsComplete(request)) {
        char buffer[4096];
        const ssize_t count = recv(connection, buffer, sizeof buffer, 0);
        if (count <= 0)
            return;
        request.append(buffer, count);
    }
    std::unique_lock lock(m_Mutex);
    m_Requests.push_back(request);
    // The handler runs unlocked, so a slow one does not hold up requests() or other connections,
    // and several may run at once.
    lock.unlock();
    const std::string reply = m_Handler(request);
    send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
    // Tells the client that the reply has ended, as the descriptor stays open until the server
    // goes.
    shutdown(connection, SHUT_WR);
}

bool Eventually(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace ember
