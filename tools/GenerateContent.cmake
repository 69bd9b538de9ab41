# Runs every content generator on the content folder CONTENT: the level scenes, templates, meshes
# and materials, the findables' icons drawn from those templates, then the other icons (with the
# promoted apps' creatives of the bundled server copy) and the sounds. PYTHON runs the level
# generator; TOOLS holds the built gen_findable_icons, gen_icons and gen_sounds.
execute_process(COMMAND ${PYTHON} ${CMAKE_CURRENT_LIST_DIR}/levelgen/gen.py ${CONTENT} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${TOOLS}/gen_findable_icons ${CONTENT} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${TOOLS}/gen_icons ${CONTENT}/icons ${CONTENT}/remote/wp-content/creatives/icons
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${TOOLS}/gen_sounds ${CONTENT}/sounds COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${PYTHON} ${CMAKE_CURRENT_LIST_DIR}/levelgen/menu.py ${CONTENT} COMMAND_ERROR_IS_FATAL ANY)
