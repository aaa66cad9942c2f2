#include "support/process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "support/harness.h"

namespace fs = std::filesystem;

namespace zedmorph::test {

process_result run_process(const std::string& program, const std::vector<std::string>& args,
                           const std::string& dir, const std::string& input,
                           const std::string& path) {
    const std::string files = make_temp_dir();
    const std::string in_path = files + "/in";
    const std::string out_path = files + "/out";
    const std::string err_path = files + "/err";
    write_file(in_path, input);
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0) _exit(126);
        if (!std::freopen(in_path.c_str(), "r", stdin) || !std::freopen(out_path.c_str(), "w", stdout) ||
            !std::freopen(err_path.c_str(), "w", stderr)) {
            _exit(126);
        }
        if (!path.empty()) setenv("PATH", path.c_str(), 1);
        std::vector<std::string> copies(args);
        std::vector<char*> argv;
        std::string name = program;
        argv.push_back(name.data());
        for (std::string& a : copies) argv.push_back(a.data());
        argv.push_back(nullptr);
        execvp(name.c_str(), argv.data());
        _exit(127);
    }
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    process_result result;
    result.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    result.out = read_file(out_path);
    result.err = read_file(err_path);
    fs::remove_all(files);
    return result;
}

bool is_on_path(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
    }
    return false;
}

}  // namespace zedmorph::test
