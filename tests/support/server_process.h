#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace polvera {

/// The real polvera-server, started on a free loopback port.
class ServerProcess {
public:
    /// The server's log goes to the file, or nowhere. The first `lines` lines it prints are kept.
    explicit ServerProcess(std::vector<std::string> arguments, const std::string& log = "/dev/null", int lines = 1) {
        arguments.insert(arguments.begin(), POLVERA_SERVER);
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        int out[2];
        if (pipe(out) != 0) throw std::runtime_error("pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        // The first line names the address; a server that fails to start closes the pipe instead.
        FILE* stream = fdopen(out[0], "r");
        char line[256] = {};
        if (fgets(line, sizeof line, stream)) firstLine = line;
        for (int i = 1; i < lines && fgets(line, sizeof line, stream); ++i) moreLines.emplace_back(line);
        fclose(stream);
        const auto colon = firstLine.rfind(':');
        if (colon != std::string::npos) port = std::atoi(firstLine.c_str() + colon + 1);
    }
    ~ServerProcess() {
        if (pid > 0) Signal(SIGKILL);
    }

    /// Sends a signal and returns the exit code, or -signal when the signal ended it.
    int Signal(int signal) {
        kill(pid, signal);
        return Wait();
    }
    int Wait() {
        int status = 0;
        waitpid(pid, &status, 0);
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }

    pid_t pid = -1;
    int port = 0;
    std::string firstLine;
    std::vector<std::string> moreLines;
};

}  // namespace polvera
