/*
 * Makes a fresh temporary directory per object and deletes its whole tree, ignoring errors, on
 * destruction.
 */
#include "scratch_folder.h"

namespace cosim {

scratch_folder::scratch_folder() : path(zedmorph::test::make_temp_dir()) {}

scratch_folder::~scratch_folder()
{
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace cosim
