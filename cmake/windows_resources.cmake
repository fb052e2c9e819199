# The Windows resources of a dialog program: icon 129 drawn from the program's SVG at build
# time (rsvg-convert, then icotool), the version resource with the program's version and
# the maker's texts, and the manifest (common controls 6, which SysLink needs and which
# gives the visual styles; per-monitor DPI awareness).
find_program(LEADERS_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(LEADERS_ICOTOOL icotool REQUIRED)

# The sizes the shell asks for; the largest is stored as PNG, as the platform expects.
set(LEADERS_ICON_SIZES 16 20 24 32 40 48 64)
set(LEADERS_ICON_PNG_SIZE 256)
set(LEADERS_RESOURCE_TEMPLATES ${CMAKE_CURRENT_LIST_DIR}/windows)

# leaders_windows_resources(<target> NAME <file name without .exe> DESCRIPTION <text>
#                           VERSION <a.b.c.d> ICON_SVG <svg>)
function(leaders_windows_resources target)
  cmake_parse_arguments(PARSE_ARGV 1 RES "" "NAME;DESCRIPTION;VERSION;ICON_SVG" "")
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources)
  file(MAKE_DIRECTORY ${out})

  set(bitmaps)
  foreach(size IN LISTS LEADERS_ICON_SIZES LEADERS_ICON_PNG_SIZE)
    set(png ${out}/icon-${size}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${LEADERS_RSVG_CONVERT} --width=${size} --height=${size} --output=${png} ${RES_ICON_SVG}
      DEPENDS ${RES_ICON_SVG} VERBATIM)
    if(size EQUAL LEADERS_ICON_PNG_SIZE)
      set(large_png ${png})
    else()
      list(APPEND bitmaps ${png})
    endif()
  endforeach()
  set(RES_ICON_FILE ${out}/icon129.ico)
  add_custom_command(OUTPUT ${RES_ICON_FILE}
    COMMAND ${LEADERS_ICOTOOL} --create --output=${RES_ICON_FILE} ${bitmaps} --raw=${large_png}
    DEPENDS ${bitmaps} ${large_png} VERBATIM)

  string(REPLACE "." "," RES_VERSION_COMMAS "${RES_VERSION}")
  set(RES_MANIFEST_FILE ${out}/${RES_NAME}.manifest)
  configure_file(${LEADERS_RESOURCE_TEMPLATES}/program.manifest.in ${RES_MANIFEST_FILE} @ONLY)
  configure_file(${LEADERS_RESOURCE_TEMPLATES}/program.rc.in ${out}/${RES_NAME}.rc @ONLY)
  add_custom_target(${target}_icon DEPENDS ${RES_ICON_FILE})
  add_dependencies(${target} ${target}_icon)
  target_sources(${target} PRIVATE ${out}/${RES_NAME}.rc)
  set_source_files_properties(${out}/${RES_NAME}.rc PROPERTIES
    OBJECT_DEPENDS "${RES_ICON_FILE};${RES_MANIFEST_FILE}")
endfunction()
