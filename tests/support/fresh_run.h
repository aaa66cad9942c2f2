// The fixture for tests that work on the run's globals directly: each test
// starts from the state a run starts from, with the system-call names
// entered as the parser enters them, and leaves nothing behind for the next.
// A row that needs other options calls reset_run_state, sets them, and
// enters the names again (turbo chooses their library).
#pragma once

#include <gtest/gtest.h>

#include "driver/run_state.h"
#include "symbols/definitions.h"

namespace zedmorph::test {

class fresh_run : public ::testing::Test {
protected:
    void SetUp() override {
        reset_run_state();
        init_symbols();
    }
    void TearDown() override { reset_run_state(); }
};

}  // namespace zedmorph::test
