# The catalogues, one per language of the Language menu (desktop/languages.cpp), and the two
# manuals with their pictures, laid into the run directory beside the window program, where it
# looks for them at run time (they are not compiled in).
set(tarnivox_ts_files
    ${CMAKE_CURRENT_LIST_DIR}/lang_en.ts
    ${CMAKE_CURRENT_LIST_DIR}/lang_nl.ts
    ${CMAKE_CURRENT_LIST_DIR}/lang_de.ts
    ${CMAKE_CURRENT_LIST_DIR}/lang_fr.ts
    ${CMAKE_CURRENT_LIST_DIR}/lang_es.ts)
set_source_files_properties(${tarnivox_ts_files} PROPERTIES OUTPUT_LOCATION ${TARNIVOX_RUN_DIR})
# The catalogues' names, for the tests that check each of them.
set(tarnivox_catalogue_names)
foreach(ts IN LISTS tarnivox_ts_files)
  get_filename_component(catalogue ${ts} NAME_WE)
  list(APPEND tarnivox_catalogue_names ${catalogue})
endforeach()
set_property(GLOBAL PROPERTY TARNIVOX_CATALOGUES ${tarnivox_catalogue_names})
add_custom_target(tarnivox_translations ALL)
qt_add_lrelease(tarnivox_translations TS_FILES ${tarnivox_ts_files})

set(tarnivox_help_pages index.html index_nl.html window.png window_nl.png)
set(tarnivox_help_outputs)
foreach(page IN LISTS tarnivox_help_pages)
  add_custom_command(
    OUTPUT ${TARNIVOX_RUN_DIR}/help/${page}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different
            ${CMAKE_CURRENT_LIST_DIR}/../help/${page} ${TARNIVOX_RUN_DIR}/help/${page}
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/../help/${page}
    COMMENT "Laying help/${page} into the run directory")
  list(APPEND tarnivox_help_outputs ${TARNIVOX_RUN_DIR}/help/${page})
endforeach()
add_custom_target(tarnivox_help ALL DEPENDS ${tarnivox_help_outputs})

# The same catalogues and pages in the installed tree, where the programs look for them
# relative to their own folder (desktop/datapaths.h).
include(GNUInstallDirs)
set(tarnivox_qm_files)
foreach(catalogue IN LISTS tarnivox_catalogue_names)
  list(APPEND tarnivox_qm_files ${TARNIVOX_RUN_DIR}/${catalogue}.qm)
endforeach()
install(FILES ${tarnivox_qm_files} DESTINATION ${CMAKE_INSTALL_DATADIR}/tarnivox)
install(FILES ${tarnivox_help_outputs} DESTINATION ${CMAKE_INSTALL_DATADIR}/tarnivox/help)
