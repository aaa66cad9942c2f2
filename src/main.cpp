#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "driver/driver.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv, argv + argc);
    const int status = zedmorph::run_zedmorph(args);
    // The files are closed; tearing down the program list and the tables
    // item by item would only cost time.
    std::fflush(stdout);
    std::_Exit(status);
}
