// Serves a folder as static files over loopback HTTP, as the maker's web server (or any CDN)
// would serve its copy: `serve_remote <folder> [port]`. Answers carry a CORS header so that the
// browser build may fetch from it too.
#include <httplib.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: serve_remote <folder> [port, default 8080]\n");
        return 2;
    }
    const int port = argc == 3 ? std::atoi(argv[2]) : 8080;
    httplib::Server server;
    if (!server.set_mount_point("/", argv[1])) {
        std::fprintf(stderr, "serve_remote: %s is not a folder\n", argv[1]);
        return 1;
    }
    server.set_default_headers({{"Access-Control-Allow-Origin", "*"}});
    server.set_logger([](const httplib::Request& request, const httplib::Response& response) {
        std::printf("%d %s\n", response.status, request.path.c_str());
        std::fflush(stdout);
    });
    std::printf("serving %s on http://127.0.0.1:%d/ (hideout --remote-base http://127.0.0.1:%d/)\n", argv[1], port, port);
    std::fflush(stdout);
    if (!server.listen("127.0.0.1", port)) {
        std::fprintf(stderr, "serve_remote: cannot listen on 127.0.0.1:%d\n", port);
        return 1;
    }
    return 0;
}
