// The co-simulation's routines are the runtime's list of system calls: each
// call once, under the name a source uses.
#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "system_calls.h"

namespace cosim {
namespace {

// A call number that appears twice fails and names its routine. The set of routines must then
// equal the set the TI85_SYSTEM_CALLS list expands to, so none is missing or extra.
TEST(SystemCallTable, EveryListedCallIsARoutineOnce) {
    std::set<int> routines;
    for (const system_call& routine : system_calls())
        EXPECT_TRUE(routines.insert(routine.call).second) << routine.name;
    std::set<int> listed;
// Each entry of the list adds its CALL_ constant.
#define LISTED_CALL(name, id, entry) listed.insert(CALL_##id);
    TI85_SYSTEM_CALLS(LISTED_CALL)
#undef LISTED_CALL
    EXPECT_EQ(listed, routines);
}

TEST(SystemCallTable, RoutinesGoByTheListedNames) {
    EXPECT_EQ(CALL_CLEARLCD, find_system_call("CLEARLCD")->call);
    EXPECT_EQ(CALL_STORE_KEY, find_system_call("STORE_KEY")->call);
    EXPECT_EQ(nullptr, find_system_call("UNPACK_HL+2")) << "an expression, not a name";
    EXPECT_EQ(CALL_UNPACK_HL_2, system_call_at(0x009C)->call);
// Names containing '+' are expressions over another routine's name and are skipped; every other
// listed name must be found and map to its own call.
#define CHECK_NAME(name, id, entry)                                                 \
    if (std::string_view(name).find('+') == std::string_view::npos) {               \
        ASSERT_NE(nullptr, find_system_call(name)) << name;                         \
        EXPECT_EQ(CALL_##id, find_system_call(name)->call) << name;                 \
    }
    TI85_SYSTEM_CALLS(CHECK_NAME)
#undef CHECK_NAME
}

}  // namespace
}  // namespace cosim
