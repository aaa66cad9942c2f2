# Compiles each model source for the plain 68000 with the runtime's flags
# (a warning fails), links them together and checks that the only symbols
# left to find are the host contract's (ti85_host_contract.h).
file(MAKE_DIRECTORY ${WORK_DIR})
set(objects)
foreach(source ${SOURCES})
  get_filename_component(name ${source} NAME_WE)
  execute_process(
    COMMAND ${CC} ${FLAGS} -Werror
            -c ${SOURCE_DIR}/${source} -o ${WORK_DIR}/${name}.o
    RESULT_VARIABLE result ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${source} does not build for the 68000:\n${errors}")
  endif()
  list(APPEND objects ${WORK_DIR}/${name}.o)
endforeach()
execute_process(COMMAND ${LD} -r -o ${WORK_DIR}/model.o ${objects}
  RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the 68000 objects do not link:\n${errors}")
endif()
execute_process(COMMAND ${NM} -u ${WORK_DIR}/model.o OUTPUT_VARIABLE undefined)
string(REGEX REPLACE "[ \t]*U[ \t]+" "" undefined "${undefined}")
string(REPLACE "\n" ";" undefined "${undefined}")
# The functions the host contract declares, read from the header itself.
file(READ ${SOURCE_DIR}/ti85_host_contract.h contract)
string(REGEX MATCHALL "ti85_[a-z0-9_]+\\(" provided "${contract}")
string(REPLACE "(" "" provided "${provided}")
list(REMOVE_ITEM undefined ${provided} "")
if(undefined)
  message(FATAL_ERROR "the 68000 model needs symbols nobody provides: ${undefined}")
endif()
