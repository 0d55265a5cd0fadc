include_guard(GLOBAL)

# A module is mapped from a memory file (/proc/self/fd/N), where its run path
# means nothing: the libraries of ours it needs must already be loaded by the
# program that loads it. The program (or the library of it that loads the
# module) links them as "$<LINK_LIBRARY:TOVI_KEEP_LOADED,lib>": the dynamic
# loader then loads them from the application folder at start, even though
# the program itself calls nothing in them.
set(CMAKE_LINK_LIBRARY_USING_TOVI_KEEP_LOADED
    "LINKER:--push-state,--no-as-needed" "<LINK_ITEM>" "LINKER:--pop-state")
set(CMAKE_LINK_LIBRARY_USING_TOVI_KEEP_LOADED_SUPPORTED TRUE)

# tovi_add_module(NAME name SOURCES files... [LIBRARIES json files...] [LINK targets...]
#                 [TARGET target])
# Builds a module file <name>.so in OUTPUT_DIR (default ${TOVI_APP_DIR}/module; target
# <name>_module unless TARGET is given) linking tovi_engine and LINK. The LIBRARIES are compiled into it
# and added to its registration by TOVI_MODULE (engine/code/ModuleApi.h).
# The module keeps its own symbols to itself: code it links statically (a game's
# library that tests also link into the executable) binds to the module's own copy,
# so every loaded copy has its own static state.
function(tovi_add_module)
  cmake_parse_arguments(MOD "" "NAME;TARGET;OUTPUT_DIR" "SOURCES;LIBRARIES;LINK" ${ARGN})
  if(NOT MOD_NAME)
    message(FATAL_ERROR "tovi_add_module: NAME is required")
  endif()
  if(NOT MOD_SOURCES)
    message(FATAL_ERROR "tovi_add_module(${MOD_NAME}): SOURCES is required")
  endif()
  if(NOT MOD_TARGET)
    set(MOD_TARGET ${MOD_NAME}_module)
  endif()
  if(NOT MOD_OUTPUT_DIR)
    set(MOD_OUTPUT_DIR ${TOVI_APP_DIR}/module)
  endif()

  add_library(${MOD_TARGET} MODULE ${MOD_SOURCES})
  target_link_libraries(${MOD_TARGET} PRIVATE tovi_engine ${MOD_LINK})
  set_target_properties(${MOD_TARGET} PROPERTIES
    PREFIX ""
    SUFFIX ".so"
    OUTPUT_NAME ${MOD_NAME}
    LIBRARY_OUTPUT_DIRECTORY ${MOD_OUTPUT_DIR}
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  target_link_options(${MOD_TARGET} PRIVATE -Wl,-Bsymbolic -Wl,--exclude-libs,ALL)

  set(libs)
  foreach(f IN LISTS MOD_LIBRARIES)
    get_filename_component(abs ${f} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    list(APPEND libs ${abs})
  endforeach()
  tovi_embed_files(${MOD_TARGET} tovi_module_data libraries ${libs})
endfunction()

# tovi_embed_binary(TARGET SYMBOL FILE DEPENDS_TARGET) links the bytes of FILE
# (built by DEPENDS_TARGET) into TARGET between the symbols SYMBOL_start and
# SYMBOL_end, so a module can carry another module file inside it.
function(tovi_embed_binary target symbol file depends_target)
  set(asm ${CMAKE_CURRENT_BINARY_DIR}/${target}_${symbol}.S)
  file(WRITE ${asm}
    ".section .rodata\n"
    ".balign 16\n"
    ".global ${symbol}_start\n.hidden ${symbol}_start\n${symbol}_start:\n"
    ".incbin \"${file}\"\n"
    ".global ${symbol}_end\n.hidden ${symbol}_end\n${symbol}_end:\n"
    ".section .note.GNU-stack,\"\",@progbits\n")
  set_source_files_properties(${asm} PROPERTIES OBJECT_DEPENDS ${file})
  target_sources(${target} PRIVATE ${asm})
  add_dependencies(${target} ${depends_target})
endfunction()
