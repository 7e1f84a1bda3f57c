# The Android delivery: the game as a native library (libtouchgame.so) with the
# engine's JNI entry points, the driver's recorded audio and state dump and
# engine/sdl's decoder inside, and Java host programs that load it into a real
# VM. Built only where a JDK is found.

find_package(Java 17 COMPONENTS Development Runtime)
if(NOT Java_FOUND)
  message(STATUS "No JDK found: the JNI library and its host tests are not built")
  return()
endif()
# Debian's JDK has no default-java link unless default-jdk is installed; the
# compiler's real path names the JDK home.
if(NOT JAVA_HOME AND NOT DEFINED ENV{JAVA_HOME})
  file(REAL_PATH "${Java_JAVAC_EXECUTABLE}" javac_path)
  cmake_path(GET javac_path PARENT_PATH java_bin)
  cmake_path(GET java_bin PARENT_PATH JAVA_HOME)
endif()
# Only the headers: a JNI library never links the VM, the VM loads it.
find_package(JNI COMPONENTS JVM)
if(NOT JNI_FOUND)
  message(STATUS "No JNI headers found: the JNI library and its host tests are not built")
  return()
endif()
include(UseJava)

# The engine's JNI support. The exported entry points (the natives and the
# load entry, which composes the library from the JNI session, the driver's
# dump and engine/sdl's decoder) are kept out of this library so that the
# shared library can hide every symbol of its static parts.
set(jni_exports ${CMAKE_SOURCE_DIR}/engine/jni/exports.cpp ${CMAKE_SOURCE_DIR}/engine/jni/load_entry.cpp)
game_layer(engine_jni DIRS engine/jni EXCLUDE ${jni_exports} PUBLIC engine_core)
target_include_directories(engine_jni SYSTEM PUBLIC ${JNI_INCLUDE_DIRS})

add_library(touchgame SHARED ${jni_exports})
target_link_libraries(touchgame PRIVATE engine_jni start engine_driver engine_sdl engine_core)
target_link_options(touchgame PRIVATE -Wl,--no-undefined -Wl,--exclude-libs,ALL)

# The engine's Java side and the test hosts. Each kind of host is its own
# classpath entry with its own com.example.touchgame.GameActivity (or none).
set(CMAKE_JAVA_COMPILE_FLAGS -Xlint:all -Werror)
set(jni_java_dir ${CMAKE_SOURCE_DIR}/tests/engine/jni/java)
add_jar(engine_java SOURCES ${CMAKE_SOURCE_DIR}/engine/jni/java/com/example/engine/EngineLib.java)
file(GLOB host_common_sources CONFIGURE_DEPENDS ${jni_java_dir}/common/com/example/touchgame/*.java)
add_jar(jni_host_common SOURCES ${host_common_sources} INCLUDE_JARS engine_java)
foreach(activity IN ITEMS records throws none)
  add_jar(jni_activity_${activity}
    SOURCES ${jni_java_dir}/activity_${activity}/com/example/touchgame/GameActivity.java
    INCLUDE_JARS jni_host_common)
endforeach()

# Unit tests of the JNI support against a stand-in VM.
find_package(GTest REQUIRED)
include(GoogleTest)
file(GLOB jni_test_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/engine/jni/*.cpp)
add_executable(jni_tests ${jni_test_sources} ${CMAKE_SOURCE_DIR}/tests/support/test_main.cpp)
target_include_directories(jni_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(jni_tests PRIVATE engine_jni GTest::gtest)
gtest_discover_tests(jni_tests WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} DISCOVERY_TIMEOUT 60)

# The host runs: the same session against each kind of host, in a VM that
# checks every JNI call. The receiving host's state trail is the reference the
# others must match.
set(jni_resources ${CMAKE_SOURCE_DIR}/resources)
set(jni_run_dir ${CMAKE_CURRENT_BINARY_DIR}/jni_host)
set(jni_check_output FAIL_REGULAR_EXPRESSION "WARNING in native method|WARNING: JNI|FATAL ERROR")
# A sanitized library needs its runtime loaded first, and the VM's own
# signals and allocations left alone (the C++ suites check the leaks).
set(jni_environment)
if(GAME_SANITIZE)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libasan.so
    OUTPUT_VARIABLE asan_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(jni_environment
    LD_PRELOAD=${asan_runtime} ASAN_OPTIONS=handle_segv=0:allow_user_segv_handler=1:detect_leaks=0)
endif()
get_target_property(engine_java_jar engine_java JAR_FILE)
get_target_property(host_common_jar jni_host_common JAR_FILE)
function(jni_host_test receiver)
  cmake_parse_arguments(T "" "ACTIVITY" "" ${ARGN})
  set(classpath ${engine_java_jar} ${host_common_jar})
  if(T_ACTIVITY)
    get_target_property(activity_jar jni_activity_${T_ACTIVITY} JAR_FILE)
    list(APPEND classpath ${activity_jar})
  endif()
  list(JOIN classpath ":" classpath)
  set(run ${jni_run_dir}/${receiver})
  set(compare)
  if(NOT receiver STREQUAL "records")
    set(compare --same-as ${jni_run_dir}/records/trail.txt)
  endif()
  add_test(NAME jni_host_${receiver}
    COMMAND ${Java_JAVA_EXECUTABLE} -Xcheck:jni -Djava.library.path=$<TARGET_FILE_DIR:touchgame>
      -cp ${classpath} com.example.touchgame.HostRun
      --receiver ${receiver} --resources ${jni_resources} --ad-unit ${GAME_AD_UNIT_ID}
      --store ${run}/store.txt --trail ${run}/trail.txt ${compare})
  set_tests_properties(jni_host_${receiver} PROPERTIES ${jni_check_output} TIMEOUT 120)
  if(compare)
    set_tests_properties(jni_host_${receiver} PROPERTIES FIXTURES_REQUIRED jni_host_trail)
  else()
    set_tests_properties(jni_host_${receiver} PROPERTIES FIXTURES_SETUP jni_host_trail)
  endif()
endfunction()
jni_host_test(records ACTIVITY records)
jni_host_test(throws ACTIVITY throws)
jni_host_test(none ACTIVITY none)
jni_host_test(no-class)

# Calls out of order and bad arguments, then a normal launch.
add_test(NAME jni_host_misuse
  COMMAND ${Java_JAVA_EXECUTABLE} -Xcheck:jni -Djava.library.path=$<TARGET_FILE_DIR:touchgame>
    -cp ${engine_java_jar}:${host_common_jar} com.example.touchgame.HostMisuse
    ${jni_resources} ${jni_run_dir}/misuse)
set_tests_properties(jni_host_misuse PROPERTIES ${jni_check_output} TIMEOUT 120)

foreach(host_test IN ITEMS records throws none no-class misuse)
  set_property(TEST jni_host_${host_test} PROPERTY ENVIRONMENT ${jni_environment})
endforeach()
