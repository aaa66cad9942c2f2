#include <string>
#include <vector>

#include "driver/driver.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv, argv + argc);
    return zedmorph::run_zedmorph(args);
}
