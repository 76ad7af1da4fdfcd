# The browser build (emscripten): the game as a page with its assets in a data file, the save in
# the browser's storage (IndexedDB behind the /save folder), no threads. The C libraries come
# from tools/web/build-deps; tools/web/build configures this.
if(NOT EMSCRIPTEN)
  return()
endif()

set(KESTRAVON_WEB_DIR ${PROJECT_SOURCE_DIR}/web)
# The code catches its own errors (a full disk, a bad save), so C++ exceptions stay on.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

function(kestravon_browser_page target)
  set_target_properties(${target} PROPERTIES SUFFIX ".html" OUTPUT_NAME "index")
  target_link_options(${target} PRIVATE
    # The assets at the same path as in the source tree, where the resources look for them.
    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@${PROJECT_SOURCE_DIR}/assets"
    "SHELL:--shell-file ${KESTRAVON_WEB_DIR}/shell.html"
    "SHELL:--pre-js ${KESTRAVON_WEB_DIR}/save.js"
    -lidbfs.js
    # SDL's sound starts the page's audio on the first touch with emscripten's helper.
    # (Names with a dollar sign, so from a file rather than through the shell.)
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${KESTRAVON_WEB_DIR}/library-functions.json"
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=64MB
    -sEXIT_RUNTIME=0
    -sMINIFY_HTML=0
    "-sEXPORTED_RUNTIME_METHODS=['FS','addRunDependency','removeRunDependency','ccall']"
    "-sEXPORTED_FUNCTIONS=['_main','_KestravonPageHidden','_KestravonPageShown','_KestravonTypeText','_KestravonPressKey']")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
    ${KESTRAVON_WEB_DIR}/shell.html ${KESTRAVON_WEB_DIR}/save.js)
endfunction()
