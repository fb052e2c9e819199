# The Windows resources of a program: icon 129 drawn from the program's SVG at build time
# (rsvg-convert, then icotool), the version resource with the program's version and the
# maker's texts, and the manifest: a dialog program's (common controls 6, which SysLink
# needs and which gives the visual styles; per-monitor DPI awareness) or a console
# program's (UTF-8 as its code page, long paths).
find_program(LEADERS_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(LEADERS_ICOTOOL icotool REQUIRED)

# The sizes the shell asks for; the largest is stored as PNG, as the platform expects.
set(LEADERS_ICON_SIZES 16 20 24 32 40 48 64)
set(LEADERS_ICON_PNG_SIZE 256)
set(LEADERS_RESOURCE_TEMPLATES ${CMAKE_CURRENT_LIST_DIR}/windows)

# leaders_windows_icon(<svg> <ico variable> <target variable>)
# The .ico of one SVG, drawn once however many programs carry it: the first call adds the
# rules that make windows-icons/<svg name>.ico and a target for them; every call returns
# the file and that target.
function(leaders_windows_icon svg ico_var target_var)
  file(REAL_PATH ${svg} svg)
  get_filename_component(stem ${svg} NAME_WE)
  set(target leaders_icon_${stem})
  set(out ${CMAKE_BINARY_DIR}/windows-icons/${stem})
  set(ico ${out}.ico)
  get_property(known GLOBAL PROPERTY LEADERS_WINDOWS_ICONS)
  if(NOT svg IN_LIST known)
    set_property(GLOBAL APPEND PROPERTY LEADERS_WINDOWS_ICONS ${svg})
    file(MAKE_DIRECTORY ${out})
    set(bitmaps)
    foreach(size IN LISTS LEADERS_ICON_SIZES LEADERS_ICON_PNG_SIZE)
      set(png ${out}/icon-${size}.png)
      add_custom_command(OUTPUT ${png}
        COMMAND ${LEADERS_RSVG_CONVERT} --width=${size} --height=${size} --output=${png} ${svg}
        DEPENDS ${svg} VERBATIM)
      if(size EQUAL LEADERS_ICON_PNG_SIZE)
        set(large_png ${png})
      else()
        list(APPEND bitmaps ${png})
      endif()
    endforeach()
    add_custom_command(OUTPUT ${ico}
      COMMAND ${LEADERS_ICOTOOL} --create --output=${ico} ${bitmaps} --raw=${large_png}
      DEPENDS ${bitmaps} ${large_png} VERBATIM)
    add_custom_target(${target} DEPENDS ${ico})
  endif()
  set(${ico_var} ${ico} PARENT_SCOPE)
  set(${target_var} ${target} PARENT_SCOPE)
endfunction()

# leaders_windows_resources(<target> DESCRIPTION <text> ICON_SVG <svg> [CONSOLE]
#                           [NAME <file name without .exe>] [VERSION <a.b.c.d>])
# NAME defaults to the target's output name, VERSION to the project's; CONSOLE gives the
# console program's manifest.
function(leaders_windows_resources target)
  cmake_parse_arguments(PARSE_ARGV 1 RES "CONSOLE" "NAME;DESCRIPTION;VERSION;ICON_SVG" "")
  if(NOT RES_NAME)
    get_target_property(RES_NAME ${target} OUTPUT_NAME)
    if(NOT RES_NAME)
      set(RES_NAME ${target})
    endif()
  endif()
  if(NOT RES_VERSION)
    set(RES_VERSION ${PROJECT_VERSION})
  endif()
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources)
  file(MAKE_DIRECTORY ${out})

  leaders_windows_icon(${RES_ICON_SVG} RES_ICON_FILE icon_target)
  string(REPLACE "." "," RES_VERSION_COMMAS "${RES_VERSION}")
  set(RES_MANIFEST_FILE ${out}/${RES_NAME}.manifest)
  if(RES_CONSOLE)
    set(manifest_template console.manifest.in)
  else()
    set(manifest_template program.manifest.in)
  endif()
  configure_file(${LEADERS_RESOURCE_TEMPLATES}/${manifest_template} ${RES_MANIFEST_FILE} @ONLY)
  configure_file(${LEADERS_RESOURCE_TEMPLATES}/program.rc.in ${out}/${RES_NAME}.rc @ONLY)
  add_dependencies(${target} ${icon_target})
  target_sources(${target} PRIVATE ${out}/${RES_NAME}.rc)
  set_source_files_properties(${out}/${RES_NAME}.rc PROPERTIES
    OBJECT_DEPENDS "${RES_ICON_FILE};${RES_MANIFEST_FILE}")
endfunction()
