# The windowed game's smoke test: boot in a virtual display, replay a drag, check the picture.
# Only where xvfb-run exists (scripts/install-deps.sh installs it with xauth).
find_program(VEX_XVFB_RUN xvfb-run)
if(VEX_XVFB_RUN AND TARGET test_vex_render AND TARGET vexlore)
  add_dependencies(test_vex_render vexlore)
  add_test(NAME vexlore_screenshot COMMAND test_vex_render --gtest_filter=GameWindow.*)
  set_tests_properties(vexlore_screenshot PROPERTIES
    ENVIRONMENT "VEX_GAME_APP=$<TARGET_FILE:vexlore>;VEX_XVFB_RUN=${VEX_XVFB_RUN}"
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR} TIMEOUT 120)
endif()
