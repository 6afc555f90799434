# Everything that the game reads at run time is gathered in <build>/assets.

add_subdirectory(tools/pictures)
add_subdirectory(tools/sounds)

function(copy_asset source name)
    set(copy ${CMAKE_BINARY_DIR}/assets/${name})
    add_custom_command(OUTPUT ${copy} COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy} DEPENDS ${source}
                       COMMENT "Copying ${name}" VERBATIM)
    set(copied_assets ${copied_assets} ${copy} PARENT_SCOPE)
endfunction()

# Texts and tables are used as they are. Folders that begin with "_" hold sources for the generators.
file(GLOB_RECURSE texts CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/assets assets/*.txt assets/*.tsv assets/*.json)
list(FILTER texts EXCLUDE REGEX "(^|/)_")
foreach(text IN LISTS texts)
    copy_asset(${CMAKE_SOURCE_DIR}/assets/${text} ${text})
endforeach()

find_path(NANUM_FONTS NanumSquareB.ttf PATHS /usr/share/fonts/truetype/nanum REQUIRED)
copy_asset(${NANUM_FONTS}/NanumSquareB.ttf Font/main.ttf)
copy_asset(${NANUM_FONTS}/NanumBarunGothicBold.ttf Font/fallback.ttf)

copy_asset(${CMAKE_SOURCE_DIR}/settings.json settings.json)

add_custom_target(built_assets ALL DEPENDS ${copied_assets})
add_dependencies(built_assets pictures sounds)
