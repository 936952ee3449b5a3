#include "devserver/DevServer.h"

#include <fmt/core.h>
#include <httplib.h>

#include "platform/backend/CampaignRoutes.h"

namespace zestora {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kMaxRequestBytes = 4 << 20;
constexpr std::string_view kBearer = "Bearer ";

// The library's own choice would let a second server share the port unnoticed.
void AllowQuickRestart(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

DevServer::DevServer(std::filesystem::path folder, int port)
    : backend(std::move(folder)), server(std::make_unique<httplib::Server>()) {
    // The build links the packaged files into the programs' folder.
    AddCampaignRoutes(backend, std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets" / "campaign");
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        Serve(request, response);
    };
    server->Get(".*", serve).Post(".*", serve).Put(".*", serve);
    server->set_payload_max_length(kMaxRequestBytes).set_socket_options(AllowQuickRestart).set_tcp_nodelay(true);
    // An idle connection would hold up stopping.
    server->set_keep_alive_max_count(1);

    const int bound = port == kAnyPort                        ? server->bind_to_any_port(kLoopback)
                      : server->bind_to_port(kLoopback, port) ? port
                                                              : -1;
    if (bound < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", kLoopback, port));
    url = fmt::format("http://{}:{}", kLoopback, bound);
    listener = std::thread([this] { server->listen_after_bind(); });
    // A server that is not yet running would ignore stop().
    while (!server->is_running()) std::this_thread::yield();
}

DevServer::~DevServer() {
    server->stop();
    listener.join();
}

void DevServer::Serve(const httplib::Request& request, httplib::Response& response) {
    const std::string authorization = request.get_header_value("Authorization");
    const std::string token = authorization.starts_with(kBearer) ? authorization.substr(kBearer.size()) : "";
    const HttpResponse answer = backend.Handle({request.method, request.path, request.body, token}, url);
    response.status = answer.status;
    response.set_content(answer.body, answer.contentType);
}

}  // namespace zestora
