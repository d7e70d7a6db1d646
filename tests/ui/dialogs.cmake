# QtTest suites of the variables and functions dialog, its editor widgets, the translation
# catalogues and the manuals. Included from tests/ui/CMakeLists.txt.
set(tarnivox_dialog_tests
    editorwidgets
    varsfuncsdialog
    translations
    manuals
    dialogwiring)
get_property(tarnivox_catalogues GLOBAL PROPERTY TARNIVOX_CATALOGUES)
list(JOIN tarnivox_catalogues "," tarnivox_catalogues)
foreach(suite IN LISTS tarnivox_dialog_tests)
  tarnivox_qt_test(ui ${suite} SOURCES ${PROJECT_SOURCE_DIR}/tests/support/qtsupport.h
                   LIBRARIES tarnivox_ui)
  set_target_properties(${suite}_test PROPERTIES AUTOUIC OFF)
  # The compiled catalogues are read from the run directory; the names of all of them, comma
  # separated, say which to check.
  target_compile_definitions(${suite}_test PRIVATE TARNIVOX_RUN_DIR="${TARNIVOX_RUN_DIR}"
                             TARNIVOX_CATALOGUES="${tarnivox_catalogues}")
  add_dependencies(${suite}_test tarnivox_translations)
endforeach()
# The manuals are checked against the catalogues and against their copies in the run directory.
target_compile_definitions(manuals_test PRIVATE TARNIVOX_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
add_dependencies(manuals_test tarnivox_help)
# Every language names a manual that the run directory holds.
add_dependencies(translations_test tarnivox_help)
# The catalogues are checked against the texts lupdate finds in the sources now.
target_compile_definitions(translations_test PRIVATE
    TARNIVOX_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    TARNIVOX_LUPDATE="$<TARGET_FILE:Qt6::lupdate>")
