// The co-simulation as GoogleTest tests: every case of a table runs once per
// option set, each as a test of its own.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cosim_case.h"

namespace cosim {

struct case_run {
    cosim_case c;
    std::string options;
};

// Shown by GoogleTest for a failed run, in place of the record's bytes.
void PrintTo(const case_run& run, std::ostream* out);

// One run per case and option set of the case.
std::vector<case_run> runs_of(const std::vector<cosim_case>& table);

// Test name: the case name and the options, letters, digits and _ only.
std::string run_name(const testing::TestParamInfo<case_run>& info);

// Runs the case on both machines and checks the outcome against its mark.
void check_case(const cosim_case& c, const std::string& options);

}  // namespace cosim

class cosim_test : public testing::TestWithParam<cosim::case_run> {};

// A table of cases as a family of tests.
#define COSIM_TABLE(family, table)                                                           \
    INSTANTIATE_TEST_SUITE_P(family, cosim_test, testing::ValuesIn(cosim::runs_of(table)), \
                             cosim::run_name)
