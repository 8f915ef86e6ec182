# Build step: copies the faces of font_table.txt into <bundle>/fonts and writes fonts.json there,
# which maps each PostScript name to its file. Run as: cmake -DTABLE=... -DOUT_DIR=... -P this.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/font_table.cmake)
quotes_read_font_table(${TABLE})

# Start clean so that a face dropped from the table leaves the bundle too.
file(REMOVE_RECURSE ${OUT_DIR})
file(MAKE_DIRECTORY ${OUT_DIR})

set(files)
set(names_json)
foreach(name package source IN ZIP_LISTS FONT_NAMES FONT_PACKAGES FONT_SOURCES)
  if(NOT EXISTS ${source})
    message(FATAL_ERROR "The font ${source} is missing: install the Debian package ${package}.")
  endif()
  get_filename_component(file ${source} NAME)
  if(NOT file IN_LIST files)
    list(APPEND files ${file})
    file(COPY ${source} DESTINATION ${OUT_DIR})
  endif()
  if(NOT name STREQUAL "(system)")
    string(APPEND names_json "    \"${name}\": {\"file\": \"${file}\", \"index\": 0},\n")
  endif()
endforeach()

set(files_json)
foreach(file IN LISTS files)
  string(APPEND files_json "    \"${file}\",\n")
endforeach()
string(REGEX REPLACE ",\n$" "\n" names_json "${names_json}")
string(REGEX REPLACE ",\n$" "\n" files_json "${files_json}")
file(WRITE ${OUT_DIR}/fonts.json "{\n  \"files\": [\n${files_json}  ],\n  \"names\": {\n${names_json}  }\n}\n")
