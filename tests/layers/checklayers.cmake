# Checks every #include "..." of the sources against the layers of the README's layout tables:
# a folder with a layer includes headers of its own folder and of folders on lower layers only
# (folders on one layer do not include each other), and never of a folder without a layer
# (tests, benchmarks, fuzz targets); a folder without a layer may include any. A table row
# "| `site/model/` | 1 | ..." gives a sub-folder a layer among its sibling folders in the same way.
# Every top-level folder that the build adds (it holds a CMakeLists.txt) must have a row.
#
#   cmake -DSOURCE_DIR=<source tree> -P checklayers.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

# The folders of the tables with their layers ("" for none), in the lists `folders` and `layers`.
file(STRINGS ${SOURCE_DIR}/README.md rows REGEX "^\\| `[a-z0-9_/]+/` \\| *[0-9]* *\\|")
set(folders "")
set(layers "")
foreach(row IN LISTS rows)
  string(REGEX MATCH "^\\| `([a-z0-9_/]+)/` \\| *([0-9]*) *\\|" _ "${row}")
  list(APPEND folders ${CMAKE_MATCH_1})
  if(CMAKE_MATCH_2 STREQUAL "")
    list(APPEND layers "-")
  else()
    list(APPEND layers ${CMAKE_MATCH_2})
  endif()
endforeach()
if(NOT folders)
  message(FATAL_ERROR "README.md has no layout table with layers")
endif()

set(problems "")

file(GLOB top RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*/CMakeLists.txt)
foreach(list_file IN LISTS top)
  get_filename_component(folder ${list_file} DIRECTORY)
  if(NOT folder IN_LIST folders)
    list(APPEND problems "${folder}/ is built but has no row in the README's layout table")
  endif()
endforeach()

# The row whose folder holds PATH among the rows whose folders have the parent PARENT ("" for
# the top level); its index in `folders`, or -1.
function(unit_of path parent result)
  set(found -1)
  set(index 0)
  foreach(folder IN LISTS folders)
    get_filename_component(folder_parent ${folder} DIRECTORY)
    if(folder_parent STREQUAL parent AND path MATCHES "^${folder}/")
      set(found ${index})
    endif()
    math(EXPR index "${index} + 1")
  endforeach()
  set(${result} ${found} PARENT_SCOPE)
endfunction()

# The folders with sub-folder rows. The top level, "", is not among them: a list drops an empty
# element, so the loop below names it by itself.
set(parents "")
foreach(folder IN LISTS folders)
  get_filename_component(parent ${folder} DIRECTORY)
  list(APPEND parents ${parent})
endforeach()
list(REMOVE_DUPLICATES parents)

foreach(folder IN LISTS folders)
  if(folder MATCHES "/")
    continue()
  endif()
  file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
       ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.hpp ${SOURCE_DIR}/${folder}/*.ipp
       ${SOURCE_DIR}/${folder}/*.c ${SOURCE_DIR}/${folder}/*.cpp)
  foreach(source IN LISTS sources)
    file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
      string(REGEX MATCH "\"([^\"]+)\"" _ "${line}")
      set(included ${CMAKE_MATCH_1})
      # "folder/x.h" names a folder of the tree; any other is relative to the including file.
      string(REGEX MATCH "^[^/]+" first "${included}")
      if(NOT first IN_LIST folders)
        get_filename_component(source_dir ${source} DIRECTORY)
        cmake_path(SET included NORMALIZE "${source_dir}/${included}")
      endif()
      foreach(parent "" ${parents})
        unit_of(${source} "${parent}" from)
        unit_of(${included} "${parent}" to)
        if(from EQUAL -1 OR to EQUAL -1 OR from EQUAL to)
          continue()
        endif()
        list(GET layers ${from} from_layer)
        list(GET layers ${to} to_layer)
        list(GET folders ${from} from_folder)
        list(GET folders ${to} to_folder)
        if(from_layer STREQUAL "-")
          continue()
        endif()
        if(to_layer STREQUAL "-" OR NOT to_layer LESS from_layer)
          list(APPEND problems
               "${source}: ${line}: ${from_folder}/ (layer ${from_layer}) reaches ${to_folder}/ (layer ${to_layer})")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

if(problems)
  list(JOIN problems "\n" text)
  message(FATAL_ERROR "Includes against the layers of README.md:\n${text}")
endif()
list(LENGTH folders count)
message(STATUS "Every include keeps the layers of the ${count} folders of README.md")
