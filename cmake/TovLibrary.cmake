# tovi_glob_sources(OUT DIR...) collects the C++ sources under the given folders,
# so that adding a file to a folder needs no edit here.
function(tovi_glob_sources out)
  set(files)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND files ${found})
  endforeach()
  list(SORT files)
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# tovi_embed_files(TARGET NAMESPACE FUNCTION FILES...) compiles the given text files
# into TARGET as a function `std::vector<std::pair<std::string, std::string>> FUNCTION()`
# in NAMESPACE returning (file name, contents) pairs, so modules carry their data.
function(tovi_embed_files target ns func)
  set(gen ${CMAKE_CURRENT_BINARY_DIR}/${target}_${func}_embedded.cpp)
  # The list travels as one argument: its separators must survive the shell.
  string(REPLACE ";" "$<SEMICOLON>" files "${ARGN}")
  add_custom_command(
    OUTPUT ${gen}
    COMMAND ${CMAKE_COMMAND} -DOUT=${gen} -DNS=${ns} -DFUNC=${func} "-DFILES=${files}"
            -P ${PROJECT_SOURCE_DIR}/cmake/EmbedFiles.cmake
    DEPENDS ${ARGN} ${PROJECT_SOURCE_DIR}/cmake/EmbedFiles.cmake
    COMMENT "Embedding data into ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE ${gen})
endfunction()
