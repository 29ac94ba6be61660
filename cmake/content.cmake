# Lays out the folder that the programs find beside them: links to the authored content, the baked
# sprites and the fonts.
set(source ${CMAKE_SOURCE_DIR}/content)
set(target ${CMAKE_BINARY_DIR}/content)
file(MAKE_DIRECTORY ${target}/fonts)

foreach(folder audio config levels templates text)
    file(CREATE_LINK ${source}/${folder} ${target}/${folder} SYMBOLIC)
endforeach()

foreach(font
        /usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf
        /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
        /usr/share/fonts-droid-fallback/truetype/DroidSansFallback.ttf)
    file(COPY ${font} DESTINATION ${target}/fonts FOLLOW_SYMLINK_CHAIN)
endforeach()

file(GLOB_RECURSE drawings CONFIGURE_DEPENDS ${source}/art/*.svg ${source}/art/*.yaml)
add_custom_command(
    OUTPUT ${target}/sprites/index.txt
    COMMAND ${CMAKE_SOURCE_DIR}/scripts/bake-art ${source}/art ${target}/sprites
    DEPENDS ${drawings} ${CMAKE_SOURCE_DIR}/scripts/bake-art
    COMMENT "Baking sprites")
add_custom_target(content DEPENDS ${target}/sprites/index.txt)
