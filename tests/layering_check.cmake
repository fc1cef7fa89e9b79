# The layers of the program, lowest first; a file may include its own layer
# and the layers below it, never one above:
#   0 common        src/common
#   1 platform      src/platform
#   2 records       src/session, the *_state.h record of each subsystem, and
#                   the headers of its own folder that a record is made of
#   3 shell         src/shell: the services (prompt, errors, screens, menus,
#                   cursor, workspace files)
#   4 map           src/map
#   5 thematic      src/thematic
#   6 output        src/output
#   7 program       src/program: the main loop and its steps, the hidden
#                   codes, start-up and quit
# SOURCE_DIR is the tree whose src/ is checked.
cmake_minimum_required(VERSION 3.25)

# The records: src/session, each subsystem's *_state.h, and the headers of its
# own folder that a *_state.h is made of.
file(GLOB_RECURSE state_headers RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/*_state.h)
set(record_headers ${state_headers})
foreach(state ${state_headers})
  get_filename_component(folder ${state} DIRECTORY)
  file(STRINGS ${SOURCE_DIR}/src/${state} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" included "${line}")
    if(included MATCHES "^${folder}/")
      list(APPEND record_headers ${included})
    endif()
  endforeach()
endforeach()

function(layer_of path result)
  if(path MATCHES "^common/")
    set(layer 0)
  elseif(path MATCHES "^platform/")
    set(layer 1)
  elseif(path MATCHES "^session/" OR path IN_LIST record_headers)
    set(layer 2)
  elseif(path MATCHES "^shell/")
    set(layer 3)
  elseif(path MATCHES "^map/")
    set(layer 4)
  elseif(path MATCHES "^thematic/")
    set(layer 5)
  elseif(path MATCHES "^output/")
    set(layer 6)
  elseif(path MATCHES "^program/")
    set(layer 7)
  else()
    set(layer -1)
  endif()
  set(${result} ${layer} PARENT_SCOPE)
endfunction()

set(names common platform records shell map thematic output program)
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp)
set(offenders "")
foreach(source ${sources})
  layer_of(${source} from)
  if(from LESS 0)
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/src/${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" included "${line}")
    layer_of(${included} to)
    if(to GREATER from)
      list(GET names ${from} fromName)
      list(GET names ${to} toName)
      list(APPEND offenders "  ${source} (${fromName}) includes ${included} (${toName})")
    endif()
  endforeach()
endforeach()
if(offenders)
  list(JOIN offenders "\n" report)
  message(FATAL_ERROR "includes that run up the layers:\n${report}")
endif()
