# Precompiled headers: each group of targets compiles the outside headers its sources share (the
# standard library, OSG, wxWidgets, GoogleTest) once, in place of once per source. Only outside
# headers go in, never the project's own: a precompiled project header would let a layer use a
# higher layer's classes without including them. They are off by default: with sources compiled
# in batches, g++'s cost more than they save (each batch loads an image of hundreds of megabytes
# and instantiates more from it), and clang's, which save a sixth of a cold build, name the build
# folder inside, so a clone in another folder misses the compiler cache on every source using
# them. Configure with -DZENTRIK_PCH=ON to use them, and with -DCMAKE_UNITY_BUILD=OFF to check that
# every source includes what it uses.
option(ZENTRIK_PCH "Precompile the outside headers that many sources share" OFF)

set(ZENTRIK_PCH_STD
    <algorithm> <cmath> <cstdint> <functional> <map> <memory> <optional> <set> <sstream>
    <string> <vector>)
# What the core's central headers (objects/KynObject.h and its kin) pull in.
set(ZENTRIK_PCH_OSG
    <osg/Geode> <osg/Geometry> <osg/Group> <osg/LightSource> <osg/Material> <osg/Matrixd>
    <osg/Quat> <osg/ShapeDrawable> <osg/StateSet> <osg/Vec3d> <osg/Vec3f> <osg/Vec4f>
    <osgText/Text>)
set(ZENTRIK_PCH_WX_BASE <wx/filename.h> <wx/intl.h> <wx/log.h> <wx/string.h>)
set(ZENTRIK_PCH_WX_GUI
    <wx/config.h> <wx/frame.h> <wx/image.h> <wx/listbox.h> <wx/panel.h> <wx/sizer.h>
    <wx/statusbr.h> <wx/treectrl.h>)
set(ZENTRIK_PCH_TEST <gmock/gmock.h> <gtest/gtest.h>)
set(ZENTRIK_PCH_CORE ${ZENTRIK_PCH_STD} ${ZENTRIK_PCH_OSG} ${ZENTRIK_PCH_WX_BASE})

if(ZENTRIK_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # Without the time stamp a rebuilt but unchanged header yields the same file, so ccache can
    # still hit on the sources that use it.
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

# Precompiles the given headers for target's own sources.
function(zentrik_precompile target)
    if(ZENTRIK_PCH)
        target_precompile_headers(${target} PRIVATE ${ARGN})
    endif()
endfunction()

# Lets target use the precompiled headers of producer; both must compile with the same flags
# and definitions.
function(zentrik_reuse_precompiled target producer)
    if(ZENTRIK_PCH)
        set_target_properties(${target} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM ${producer})
    endif()
endfunction()
