#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "devserver/DevServer.h"
#include "platform/RunProgram.h"

namespace {

constexpr int kDefaultPort = 8652;
constexpr int kHighestPort = 65535;

int Main(int argc, char** argv) {
    std::string folder = "zestora-server-data";
    int port = kDefaultPort;
    CLI::App cli("Serves Zestora's stand-in backend on loopback, so that several installations share accounts.",
                 "zestora-devserver");
    cli.add_option("--data-dir", folder, "Where the server keeps its files")->type_name("DIR")->capture_default_str();
    cli.add_option("--port", port, "0 takes any free port")->check(CLI::Range(0, kHighestPort))->capture_default_str();
    // This macro returns from Main itself, for a request for help as well as for a bad option, so
    // no server starts in either case.
    CLI11_PARSE(cli, argc, argv);

    // Blocked before the server's threads start, so that they reach only the wait below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const zestora::DevServer server(folder, port);
    std::cout << "Serving " << folder << "; play with: zestora --server " << server.Url() << std::endl;
    int received = 0;
    sigwait(&stopSignals, &received);
    // Leaving the scope destroys the server, which stops it and joins its listening thread.
    return 0;
}

}  // namespace

int main(int argc, char** argv) { return zestora::RunProgram("zestora-devserver", Main, argc, argv); }
