// Serves the stand-in backend on this machine's loopback, from its own threads, for as long as it exists.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "platform/backend/Backend.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace zestora {

class DevServer {
public:
    static constexpr int kAnyPort = 0;

    // Throws std::runtime_error when the port cannot be had.
    explicit DevServer(std::filesystem::path folder, int port = kAnyPort);
    ~DevServer();

    // Such as "http://127.0.0.1:8652".
    const std::string& Url() const { return url; }
    Backend& Routes() { return backend; }

private:
    void Serve(const httplib::Request& request, httplib::Response& response);

    Backend backend;
    std::unique_ptr<httplib::Server> server;
    std::string url;
    std::thread listener;
};

}  // namespace zestora
