# QtTest suites of the variables and functions dialog, its editor widgets, the translation
# catalogues and the manuals. Included from tests/ui/CMakeLists.txt.
set(tarnivox_dialog_tests
    editorwidgets
    varsfuncsdialog
    translations
    manuals
    dialogwiring)
foreach(suite IN LISTS tarnivox_dialog_tests)
  add_executable(tst_${suite} ${CMAKE_CURRENT_LIST_DIR}/tst_${suite}.cpp)
  tarnivox_defaults(tst_${suite})
  target_link_libraries(tst_${suite} PRIVATE tarnivox_ui Qt6::Test)
  set_target_properties(tst_${suite} PROPERTIES AUTOMOC ON AUTOUIC OFF)
  # The compiled catalogues are read from the run directory.
  target_compile_definitions(tst_${suite} PRIVATE TARNIVOX_RUN_DIR="${TARNIVOX_RUN_DIR}")
  add_dependencies(tst_${suite} tarnivox_translations)
  add_test(NAME ui_${suite} COMMAND tst_${suite})
  set_tests_properties(ui_${suite} PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endforeach()
# The manuals are checked against the catalogues and against their copies in the run directory.
target_compile_definitions(tst_manuals PRIVATE TARNIVOX_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
add_dependencies(tst_manuals tarnivox_help)
# The catalogues are checked against the texts lupdate finds in the sources now.
target_compile_definitions(tst_translations PRIVATE
    TARNIVOX_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    TARNIVOX_LUPDATE="$<TARGET_FILE:Qt6::lupdate>")
