# Which headers a target may include. Every library's PUBLIC include folder is include/ (the
# installed interface) alone. The folders of the source tree are internal: a target names the
# ones it includes from, its own among them, with velk_sees. Each folder gets an include root
# of its own in the build tree that holds that folder alone (a link to it), so that
# "engine/cell.h" resolves for a target that sees engine/ and fails to build for any other.
set(velk_internal_folders platform engine builder collation cli_support textcheck cli ispell
    enchant lsp shell)
foreach(folder ${velk_internal_folders})
  set(root ${PROJECT_BINARY_DIR}/internal_headers/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  add_library(velk_${folder}_headers INTERFACE)
  target_include_directories(velk_${folder}_headers INTERFACE ${root})
endforeach()

# The whole source tree, for the tests, benchmarks and fuzz targets, which look inside.
add_library(velk_source_tree INTERFACE)
target_include_directories(velk_source_tree INTERFACE ${PROJECT_SOURCE_DIR})

# velk_public_headers(TARGET): include/ and the generated velk/version.h as TARGET's PUBLIC
# include folders, in the build tree and in an install.
function(velk_public_headers target)
  target_include_directories(${target} PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>
    $<BUILD_INTERFACE:${velk_generated_include}>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
endfunction()

# velk_sees(TARGET FOLDER...): TARGET includes the internal headers of FOLDER.... PRIVATE, and
# only in the build tree: nothing internal reaches an install or a target above TARGET.
function(velk_sees target)
  foreach(folder ${ARGN})
    target_link_libraries(${target} PRIVATE $<BUILD_INTERFACE:velk_${folder}_headers>)
  endforeach()
endfunction()
