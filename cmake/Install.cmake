# `cmake --install`: the game finds its files in ../share/zestora from its program, so the tree can be moved as a whole.
install(TARGETS zestora RUNTIME DESTINATION bin)
# What only the bake, the sound renderer and the balancer read stays behind.
install(DIRECTORY assets/ DESTINATION share/zestora/assets REGEX "/assets/(art|plans|audio/sources)$" EXCLUDE)
install(DIRECTORY ${PROJECT_BINARY_DIR}/baked DESTINATION share/zestora PATTERN ".*" EXCLUDE)
install(FILES packaging/zestora.desktop DESTINATION share/applications)
install(FILES ${PROJECT_BINARY_DIR}/baked/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME zestora.png)
