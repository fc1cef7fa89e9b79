# Lays out the page's packed files in PACK: data/ the supplied files of
# DATA_DIR (its own files, not its folders), fonts/ the console fonts of
# FONT_DIR unpacked, samples/ the files SAMPLES.
file(MAKE_DIRECTORY ${PACK}/data ${PACK}/fonts ${PACK}/samples)
file(GLOB supplied LIST_DIRECTORIES false ${DATA_DIR}/*)
# The build's own files of that folder are none of the program's.
list(FILTER supplied EXCLUDE REGEX "/(Makefile|[^/]*\\.cmake)$")
file(COPY ${supplied} DESTINATION ${PACK}/data)
file(COPY ${SAMPLES} DESTINATION ${PACK}/samples)
foreach(font default8x16 Uni2-VGA8 cp865-8x8)
  execute_process(COMMAND gzip -dc ${FONT_DIR}/${font}.psf.gz OUTPUT_FILE ${PACK}/fonts/${font}.psf
                  RESULT_VARIABLE unpacked)
  if(NOT unpacked EQUAL 0)
    message(FATAL_ERROR "cannot unpack the console font ${FONT_DIR}/${font}.psf.gz (make deps installs it)")
  endif()
endforeach()
