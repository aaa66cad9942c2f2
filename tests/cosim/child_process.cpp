/*
 * Runs a program as a child with standard input from /dev/null. Its standard output and error go
 * to files in a scratch_folder, and are read back once the child has ended. alarm bounds the run
 * time. The folder lives for the whole call, and its destructor deletes it along with the captured
 * files. find_on_path looks for an executable of the given name in each PATH folder.
 */
#include "child_process.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace cosim {

process_result run_process(const std::vector<std::string>& argv, unsigned seconds,
                           const std::vector<std::string>& environment)
{
    scratch_folder folder;
    const std::string out_path = (folder.path / "out").string();
    const std::string err_path = (folder.path / "err").string();
    std::vector<std::string> settings = environment;  // putenv keeps the pointers
    std::vector<char*> args;
    // execvp takes non-const char pointers. The pointers point into argv, which outlives the call.
    for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);

    process_result result;
    pid_t child = fork();
    if (child == 0) {
        int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int in = open("/dev/null", O_RDONLY);
        // Exit code 126 marks a child that could not open its redirect files.
        if (out < 0 || err < 0 || in < 0) _exit(126);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        for (auto& setting : settings) putenv(setting.data());
        alarm(seconds);  // survives exec: a hung child ends with SIGALRM
        execvp(args[0], args.data());
        // Reached only if execvp fails, so 127 means the program could not be started.
        _exit(127);
    }
    if (child < 0) return result;
    int status = 0;
    // waitpid is retried when a signal interrupts it, so the status is always read from the ended
    // child.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A signal is reported as 128 plus its number, e.g. 137 for SIGKILL (9). This keeps it apart
    // from ordinary exit codes.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.output = read_file(out_path);
    result.errors = read_file(err_path);
    return result;
}

bool find_on_path(const std::string& program)
{
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "");
    std::string folder;
    // Empty PATH entries are skipped; the first folder holding an executable file of that name
    // wins.
    while (std::getline(folders, folder, ':'))
        if (!folder.empty() && access((std::filesystem::path(folder) / program).c_str(), X_OK) == 0) return true;
    return false;
}

scratch_folder::scratch_folder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "cosim-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place. On failure path stays empty and the destructor removes
    // nothing.
    if (mkdtemp(pattern.data())) path = pattern;
}

scratch_folder::~scratch_folder()
{
    std::error_code ignored;
    // The error_code overload keeps remove_all from throwing out of the destructor.
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
}

std::string read_file(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace cosim
