# Fails when a core file includes a layer above its own, or a geometry file includes wxWidgets.
# The build's include paths catch most of these at compile time; this also covers headers that no
# source of their own layer includes. Run as: cmake -DSOURCE_DIR=<repository> -P <this file>
if(NOT SOURCE_DIR)
    message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

# Each layer and the include prefixes it must not use.
set(forbidden_geometry "objects/" "terms/" "document/" "view/" "dialogs/" "app/" "wx/")
set(forbidden_objects "terms/" "document/" "view/" "dialogs/" "app/")
set(forbidden_terms "document/" "view/" "dialogs/" "app/")
set(forbidden_document "view/" "dialogs/" "app/")
set(forbidden_view "dialogs/" "app/")

set(violations "")
foreach(layer geometry objects terms document view)
    file(GLOB files ${SOURCE_DIR}/${layer}/*.h ${SOURCE_DIR}/${layer}/*.cpp)
    foreach(file ${files})
        file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
        foreach(line ${includes})
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*$" "\\1" target
                   "${line}")
            foreach(prefix ${forbidden_${layer}})
                string(FIND "${target}" "${prefix}" at)
                if(at EQUAL 0)
                    file(RELATIVE_PATH name ${SOURCE_DIR} ${file})
                    list(APPEND violations "${name} includes ${target}")
                endif()
            endforeach()
        endforeach()
    endforeach()
endforeach()

if(violations)
    list(JOIN violations "\n  " text)
    message(FATAL_ERROR "Includes against the layer order geometry <- objects <- terms <- document:\n  ${text}")
endif()
