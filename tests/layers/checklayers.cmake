# Checks every #include "..." of the sources against the layers of the README's layout tables:
# a folder with a layer includes headers of its own folder and of folders on lower layers only
# (folders on one layer do not include each other), and never of a folder without a layer
# (tests, benchmarks, fuzz targets); a folder without a layer may include any. A table row
# "| `site/model/` | 1 | ..." gives a sub-folder a layer among its sibling folders in the same way,
# and a row "| `support/files/stamp.*` | 2 | ..." a module (a header and its sources, named alike)
# among the modules and sub-folders of its folder. A sub-folder named detail/ is the private inside
# of the folder that holds it: its modules keep layers among that folder's modules, and only that
# folder's sources (never its public headers, which would show it to every includer) and the
# folders without a layer include it. Every top-level folder that the build adds
# (it holds a CMakeLists.txt) must have a row, and so must every module of a folder whose modules
# have rows, and every sub-folder of it.
#
#   cmake -DSOURCE_DIR=<source tree> -P checklayers.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

# The folders of the tables with their layers ("" for none), in the lists `folders` and `layers`.
# A module's row keeps its ".*": "support/files/stamp.*".
file(STRINGS ${SOURCE_DIR}/README.md rows REGEX "^\\| `[a-z0-9_/]+(/|\\.\\*)` \\| *[0-9]* *\\|")
set(folders "")
set(layers "")
foreach(row IN LISTS rows)
  string(REGEX MATCH "^\\| `([a-z0-9_/]+(\\.\\*)?)` \\| *([0-9]*) *\\|" _ "${row}")
  set(layer "${CMAKE_MATCH_3}")
  string(REGEX REPLACE "/$" "" folder "${CMAKE_MATCH_1}")
  list(APPEND folders ${folder})
  if(layer STREQUAL "")
    list(APPEND layers "-")
  else()
    list(APPEND layers ${layer})
  endif()
endforeach()
if(NOT folders)
  message(FATAL_ERROR "README.md has no layout table with layers")
endif()

set(problems "")

# The folder among whose rows the row FOLDER takes its layer: the folder that holds it, and for a
# module of a private detail/ sub-folder the folder that holds that.
function(row_parent folder result)
  get_filename_component(parent ${folder} DIRECTORY)
  if(folder MATCHES "\\.\\*$")
    string(REGEX REPLACE "/detail$" "" parent "${parent}")
  endif()
  set(${result} "${parent}" PARENT_SCOPE)
endfunction()

file(GLOB top RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*/CMakeLists.txt)
foreach(list_file IN LISTS top)
  get_filename_component(folder ${list_file} DIRECTORY)
  if(NOT folder IN_LIST folders)
    list(APPEND problems "${folder}/ is built but has no row in the README's layout table")
  endif()
endforeach()

# Each row's pattern, `pattern_<index>`, and the rows of each parent, `rows_<parent>`, worked out
# once: the check asks for them at every include.
set(index 0)
foreach(folder IN LISTS folders)
  row_parent(${folder} parent)
  string(REGEX REPLACE "\\.\\*$" "\\\\.[^/]+$" pattern "^${folder}")
  if(pattern STREQUAL "^${folder}")
    string(APPEND pattern "/")
  endif()
  set(pattern_${index} "${pattern}")
  list(APPEND "rows_${parent}" ${index})
  math(EXPR index "${index} + 1")
endforeach()

# The row whose folder or module holds PATH among the rows whose folders have the parent PARENT
# ("" for the top level); its index in `folders`, or -1.
function(unit_of path parent result)
  set(found -1)
  foreach(index IN LISTS "rows_${parent}")
    if(path MATCHES "${pattern_${index}}")
      set(found ${index})
    endif()
  endforeach()
  set(${result} ${found} PARENT_SCOPE)
endfunction()

# The folders with sub-folder rows. The top level, "", is not among them: a list drops an empty
# element, so the loop below names it by itself.
set(parents "")
foreach(folder IN LISTS folders)
  row_parent(${folder} parent)
  list(APPEND parents ${parent})
endforeach()
list(REMOVE_DUPLICATES parents)

# A row as the messages name it: a folder with its closing slash, a module as it stands.
function(shown folder result)
  if(folder MATCHES "\\.\\*$")
    set(${result} "${folder}" PARENT_SCOPE)
  else()
    set(${result} "${folder}/" PARENT_SCOPE)
  endif()
endfunction()

# The folders whose modules have rows: each of their sources, in a sub-folder too, must belong to
# a row.
set(module_folders "")
foreach(folder IN LISTS folders)
  if(folder MATCHES "\\.\\*$")
    row_parent(${folder} parent)
    list(APPEND module_folders ${parent})
  endif()
endforeach()
list(REMOVE_DUPLICATES module_folders)
foreach(parent IN LISTS module_folders)
  file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${parent}/*.h ${SOURCE_DIR}/${parent}/*.cpp)
  foreach(source IN LISTS sources)
    unit_of(${source} ${parent} unit)
    if(unit EQUAL -1)
      list(APPEND problems "${source} has no row among the modules of ${parent}/")
    endif()
  endforeach()
endforeach()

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
      if(included MATCHES "^(.*)/detail/")
        set(owner ${CMAKE_MATCH_1})
        unit_of(${source} "" top)
        list(GET layers ${top} top_layer)
        string(FIND "${source}" "${owner}/" inside)
        string(FIND "${source}" "${owner}/detail/" within)
        if(NOT top_layer STREQUAL "-" AND NOT inside EQUAL 0)
          list(APPEND problems "${source}: ${line}: ${owner}/detail/ is private to ${owner}/")
        elseif(inside EQUAL 0 AND NOT within EQUAL 0 AND source MATCHES "\\.(h|hpp|ipp)$")
          list(APPEND problems "${source}: ${line}: a public header of ${owner}/ shows its private detail/")
        endif()
      endif()
      foreach(parent "" ${parents})
        string(FIND "${source}/" "${parent}/" at)
        if(NOT parent STREQUAL "" AND NOT at EQUAL 0)
          continue()
        endif()
        unit_of(${source} "${parent}" from)
        unit_of(${included} "${parent}" to)
        if(from EQUAL -1 OR to EQUAL -1 OR from EQUAL to)
          continue()
        endif()
        list(GET layers ${from} from_layer)
        list(GET layers ${to} to_layer)
        list(GET folders ${from} from_folder)
        list(GET folders ${to} to_folder)
        shown(${from_folder} from_folder)
        shown(${to_folder} to_folder)
        if(from_layer STREQUAL "-")
          continue()
        endif()
        if(to_layer STREQUAL "-" OR NOT to_layer LESS from_layer)
          list(APPEND problems
               "${source}: ${line}: ${from_folder} (layer ${from_layer}) reaches ${to_folder} (layer ${to_layer})")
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
