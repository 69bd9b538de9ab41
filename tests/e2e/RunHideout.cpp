/*
 * Runs the player as a child process, waits for it to end and returns its exit code with all it
 * printed. Stdout and stderr go to files in a temporary folder, so a child that prints a lot can't
 * stall as it could on a full pipe nobody reads. StateHashIn then picks the hash out of the
 * captured stdout.
 */
#include "RunHideout.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>

#include "engine/storage/TempFolder.h"

extern char** environ;

namespace test {
namespace {

std::string Slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// An entry without "=" is its own name, since substr up to npos takes the whole string.
std::string NameOf(const std::string& entry) { return entry.substr(0, entry.find('=')); }

}  // namespace

HideoutRun RunHideout(const std::vector<std::string>& args, const std::vector<std::string>& env) {
    engine::test::TempFolder folder;
    const std::string out = folder.File("out"), err = folder.File("err");

    std::vector<std::string> argv{HIDEOUT_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    // The caller's variables go in first, and an inherited one is left out when its name is among
    // them, so no name is passed with two competing values.
    std::vector<std::string> envp = env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        bool replaced = false;
        for (const std::string& own : env) replaced = replaced || NameOf(own) == NameOf(entry);
        if (!replaced) envp.push_back(entry);
    }
    // These point into the strings above, so argv and envp must not change until the spawn. Both
    // arrays have to end in a null pointer.
    std::vector<char*> argvRaw, envpRaw;
    for (std::string& a : argv) argvRaw.push_back(a.data());
    for (std::string& e : envp) envpRaw.push_back(e.data());
    argvRaw.push_back(nullptr);
    envpRaw.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    HideoutRun run;
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argvRaw[0], &files, nullptr, argvRaw.data(), envpRaw.data());
    posix_spawn_file_actions_destroy(&files);
    // Without a child there is nothing to wait for or read, so the reason is returned in place of
    // its stderr.
    if (spawned != 0) {
        run.err = "cannot start " + argv[0];
        return run;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A child killed by a signal gets 128 plus the signal number, as in a shell: an abort, signal
    // 6, gives 134.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.out = Slurp(out);
    run.err = Slurp(err);
    return run;
}

std::string StateHashIn(const HideoutRun& run) {
    const std::string marker = "hideout: state hash ";
    // Searches from the end, so the last hash counts if several were printed. Without a marker the
    // result is empty, which callers have to tell from a real hash of 16 characters.
    const size_t at = run.out.rfind(marker);
    return at == std::string::npos ? "" : run.out.substr(at + marker.size(), 16);
}

}  // namespace test
