# Fails when a file includes a layer above its own, or a geometry file includes wxWidgets. The
# build's include paths catch most of these at compile time; this also covers headers that no
# source of their own layer includes. Run as: cmake -DSOURCE_DIR=<repository> -P <this file>
if(NOT SOURCE_DIR)
    message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

# The layers from the bottom up; each may include only itself and the layers before it.
# dialogs/rules holds the dialogs' window-free decisions and sees the core alone.
set(order geometry objects terms document commands view dialogs app)
set(folders ${order} dialogs/rules)

# The include prefixes each folder must not use: every layer above its own.
foreach(folder ${folders})
    set(forbidden_${folder} "")
endforeach()
set(above "")
list(REVERSE order)
foreach(layer ${order})
    set(forbidden_${layer} ${above})
    list(APPEND above "${layer}/")
endforeach()
list(APPEND forbidden_geometry "wx/")
set(forbidden_dialogs/rules "commands/" "view/" "dialogs/" "app/")
# A folder's own files are never forbidden, even where a forbidden prefix covers them.
set(own_dialogs/rules "dialogs/rules/")

set(violations "")
foreach(folder ${folders})
    file(GLOB files ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
    foreach(file ${files})
        file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
        foreach(line ${includes})
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*$" "\\1" target
                   "${line}")
            if(own_${folder})
                string(FIND "${target}" "${own_${folder}}" own)
                if(own EQUAL 0)
                    continue()
                endif()
            endif()
            foreach(prefix ${forbidden_${folder}})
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
    message(FATAL_ERROR "Includes against the layer order geometry <- objects <- terms <- "
                        "document <- commands <- view <- dialogs <- app:\n  ${text}")
endif()
