/*
 * Runs a command without a shell by forking and executing it straight from PATH, with the child's
 * standard input, output and error tied to files in a fresh temporary directory. Parent and child
 * share nothing but those file paths: the parent writes the input file before the fork, waits for
 * the child, then reads the output and error files back. The directory is removed on every path
 * out. run_process and is_on_path are thin helpers built on the same pieces.
 */
#include "support/process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "support/files.h"

namespace fs = std::filesystem;

namespace zedmorph::test {

process_result run_command(const std::vector<std::string>& argv, const process_options& options) {
    const std::string files = make_temp_dir();
    const std::string in_path = files + "/in";
    const std::string out_path = files + "/out";
    const std::string err_path = files + "/err";
    write_file(in_path, options.input);
    // The words are copied so that data() yields the non-const char pointers execvp needs; they
    // must stay alive until the exec.
    std::vector<std::string> words(argv);
    std::vector<char*> args;
    for (std::string& word : words) args.push_back(word.data());
    args.push_back(nullptr);
    std::vector<std::string> settings(options.environment);  // putenv keeps the pointers
    const pid_t pid = fork();
    if (pid == 0) {
        // A failed chdir or redirection exits with 126 and a failed exec with 127, so the status
        // tells setup failures apart from the program's own.
        if (!options.dir.empty() && chdir(options.dir.c_str()) != 0) _exit(126);
        if (!std::freopen(in_path.c_str(), "r", stdin) || !std::freopen(out_path.c_str(), "w", stdout) ||
            !std::freopen(err_path.c_str(), "w", stderr)) {
            _exit(126);
        }
        if (!options.path.empty()) setenv("PATH", options.path.c_str(), 1);
        for (std::string& setting : settings) putenv(setting.data());
        if (options.seconds != 0) alarm(options.seconds);  // survives exec: a hung child ends with SIGALRM
        execvp(args[0], args.data());
        _exit(127);
    }
    process_result result;
    if (pid > 0) {
        int wstatus = 0;
        // waitpid is retried while a signal interrupts it, so a stray signal cannot leave the
        // status unread.
        while (waitpid(pid, &wstatus, 0) < 0 && errno == EINTR) {
        }
        // A child killed by SIGALRM (signal 14) gives 128 + 14 = 142.
        result.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
        result.out = read_file(out_path);
        result.err = read_file(err_path);
    }
    // When fork fails, the result keeps status -1 with empty out and err, and the directory is
    // still removed.
    fs::remove_all(files);
    return result;
}

process_result run_process(const std::string& program, const std::vector<std::string>& args,
                           const std::string& dir, const std::string& input,
                           const std::string& path) {
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), args.begin(), args.end());
    return run_command(argv, {dir, input, path, {}, 0});
}

bool is_on_path(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        // Empty PATH entries are skipped rather than read as the current directory; an unset PATH
        // finds nothing.
        if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
    }
    return false;
}

}  // namespace zedmorph::test
