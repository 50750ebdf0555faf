# vexlore-sim as CI runs it. A run that logs errors (here: no designer data) must fail, not report
# success. In the sanitizer build the game itself runs under the sanitizers as well as the tests:
# every shipped level and a short boot; any report (a sanitizer aborts on the first) fails.
add_test(NAME vexlore_sim_run_fails_on_errors
  COMMAND sh -c "d=$(mktemp -d) && out=$(VEXLORE_DATA_DIR=$d VEXLORE_ASSETS_DIR=$d/none \"$0\" run 1); rc=$?; rm -rf \"$d\"; echo \"$out\"; [ $rc -eq 1 ] && echo \"$out\" | grep -q '\"errors\":[1-9]'"
          $<TARGET_FILE:vexlore-sim>)
if(VEX_SANITIZE)
  file(STRINGS ${CMAKE_SOURCE_DIR}/assets/data/Levels.csv level_rows)
  list(LENGTH level_rows level_count)
  math(EXPR level_count "${level_count} - 1")  # the header
  set(sim_env "ASAN_OPTIONS=halt_on_error=1:detect_leaks=1;UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1")
  foreach(n RANGE 1 ${level_count})
    add_test(NAME sanitized_sim_level_${n} COMMAND vexlore-sim level ${n})
    set_tests_properties(sanitized_sim_level_${n} PROPERTIES ENVIRONMENT "${sim_env}" TIMEOUT 600)
  endforeach()
  add_test(NAME sanitized_sim_run COMMAND vexlore-sim run 20)
  set_tests_properties(sanitized_sim_run PROPERTIES ENVIRONMENT "${sim_env}" TIMEOUT 600)
endif()
