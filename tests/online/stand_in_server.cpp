// A stand-in for the online service that misbehaves, for the game to be tried against:
//   stand-in-server slow|rubbish     prints "listening on PORT", then serves until killed
// "slow" holds every request for a minute before answering; "rubbish" answers every request at once with bytes that
// are no answer at all.
#include <httplib.h>

#include <chrono>
#include <iostream>
#include <string_view>
#include <thread>

int main(int argc, char** argv) {
    const std::string_view mode = argc == 2 ? argv[1] : "";
    if (mode != "slow" && mode != "rubbish") {
        std::cerr << "usage: stand-in-server slow|rubbish\n";
        return 2;
    }
    httplib::Server server;
    server.new_task_queue = [] { return new httplib::ThreadPool(16); };
    server.Post(".*", [mode](const httplib::Request&, httplib::Response& response) {
        if (mode == "slow") std::this_thread::sleep_for(std::chrono::minutes(1));
        response.set_content("\x7f{\"data\": [ ]]\x01<html>", "application/json");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::cout << "listening on " << port << std::endl;
    server.listen_after_bind();
}
