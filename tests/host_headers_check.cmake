# Host libraries stay behind the platform layer: no SDL, termios, libpng or Cairo
# include may appear in the subsystems, only in src/platform and apps; GDAL's
# (gdal, ogr, cpl_) only in apps/korvo-import.
file(GLOB_RECURSE sources ${SOURCE_DIR}/src/common/* ${SOURCE_DIR}/src/shell/*
     ${SOURCE_DIR}/src/map/* ${SOURCE_DIR}/src/thematic/* ${SOURCE_DIR}/src/output/*)
set(offenders "")
foreach(source ${sources})
  file(STRINGS ${source} lines REGEX "#[ \t]*include[ \t]*[<\"](SDL|SDL2/|termios|png|cairo|sys/ioctl)")
  if(lines)
    list(APPEND offenders "${source}: ${lines}")
  endif()
endforeach()
if(offenders)
  message(FATAL_ERROR "host headers outside the platform layer:\n${offenders}")
endif()

file(GLOB_RECURSE everywhere ${SOURCE_DIR}/src/* ${SOURCE_DIR}/apps/*)
foreach(source ${everywhere})
  if(source MATCHES "/apps/korvo-import/")
    continue()
  endif()
  file(STRINGS ${source} lines REGEX "#[ \t]*include[ \t]*[<\"](gdal|ogr|cpl_)")
  if(lines)
    list(APPEND offenders "${source}: ${lines}")
  endif()
endforeach()
if(offenders)
  message(FATAL_ERROR "GDAL headers outside apps/korvo-import:\n${offenders}")
endif()
