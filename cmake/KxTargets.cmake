include(GoogleTest)

# A target's sources are compiled a few to one translation unit: the headers they share are read and their
# inline and template code generated once per group instead of once per file, which more than halves a full
# build. A source joins the group its path hashes to, so a file added later never moves the others into new
# groups.
option(KX_UNITY_BUILD "Compile each target's sources in groups" ON)
function(kx_unity target sources)
  if(NOT KX_UNITY_BUILD)
    return()
  endif()
  list(LENGTH sources count)
  # About eight sources a group; the group count changes only when the target doubles in size.
  set(groups 1)
  while(groups LESS count AND groups LESS 512)
    math(EXPR groups "${groups} * 2")
  endwhile()
  math(EXPR groups "${groups} / 8")
  if(groups LESS 1)
    set(groups 1)
  endif()
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH path ${CMAKE_SOURCE_DIR} ${source})
    if(path IN_LIST KX_UNITY_ALONE)
      continue()
    endif()
    string(MD5 hash "${path}")
    string(SUBSTRING "${hash}" 0 6 hash)
    math(EXPR group "0x${hash} % ${groups}")
    set_source_files_properties(${source} PROPERTIES UNITY_GROUP "group${group}")
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

# Sources that keep a translation unit of their own: each has a name at file scope that a file of its group
# also uses, or a type of its own (or a lambda's) in a member of a named class or routine frame, which GCC
# reports once the file is included.
set(KX_UNITY_ALONE
    boardview/views/HintViewTemplates.cpp
    engine/Resources.cpp
    field/widgets/KXUIFieldBuildingBoost.cpp
    ingameui/main/KXUIIngameMainTutorialFocus.cpp
    localserver/server/BuildingRules.cpp
    localserver/server/EconomyRules.cpp
    tests/app/ItemAndLandTutorialsTest.cpp
    tests/app/LanguageScreensTest.cpp
    tests/app/StageFileDamageTest.cpp
    tests/app/StageResumeTest.cpp
    tests/app/StageTopBarLayoutTest.cpp
    tests/app/support/StageSoundFlow.cpp
    tests/app/ads/AdsInGameTest.cpp
    tests/app/commerce/CommerceInGameTest.cpp
    tests/board/SwapRankingTest.cpp
    tests/board/rules/LineOfThreePropertyTest.cpp
    tests/board/rules/MergeSearchPropertyTest.cpp
    tests/board/rules/SettlePropertyTest.cpp
    tests/boardview/directs/LevelCountUpTest.cpp
    tests/boardview/directs/MoveDirectTest.cpp
    tests/boardview/moves/BoardMoveUtilTest.cpp
    tests/content/PictureCoverageTest.cpp
    tests/content/ScreenTextsTest.cpp
    tests/content/SoundClipsTest.cpp
    tests/content/StageAfterStageTest.cpp
    tests/content/StageCoverageTest.cpp
    tests/content/TemplateNamesTest.cpp
    tests/content/support/StageAutoPlay.cpp
    tests/foundation/ResourceCacheTest.cpp
    tests/ingame/InputIdleStateTest.cpp
    tests/ingame/SkillDemoRunnerTest.cpp
    tests/ingame/SkillPresentationTemplateTest.cpp
    tests/layering/InterfaceImplementationCheck.cpp
    tests/popups/daily/DailyRewardPopupTest.cpp
    tests/uikit/ScreenFittingTest.cpp
)

# kx_library(NAME [EXCLUDE subdir...] [DEPS target...])
# One static library from every .cpp under the calling folder, skipping the
# subfolders named in EXCLUDE (they are libraries of their own).
function(kx_library name)
  cmake_parse_arguments(ARG "" "" "EXCLUDE;DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(sub IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${sub}/")
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    kx_unity(${name} "${sources}")
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    # Headers only (or not written yet).
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# kx_test(NAME [EXCLUDE subdir...] [DEPS target...]): one GoogleTest executable
# from every .cpp under the calling folder, registered with ctest test by test.
function(kx_test name)
  cmake_parse_arguments(ARG "" "" "EXCLUDE;DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(sub IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${sub}/")
  endforeach()
  add_executable(${name} ${sources})
  kx_unity(${name} "${sources}")
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  # The tests' own code needs no speed, only the game's libraries do: it is compiled for debugging, which
  # takes a third less time. Without fast-math the numbers come out the same at every level.
  if(CMAKE_BUILD_TYPE STREQUAL "RelWithDebInfo")
    target_compile_options(${name} PRIVATE -Og)
  endif()
  # The build folder, where the tests leave their screenshots. It is compiled in: the discovered tests take
  # a single environment entry (the discovery splits a list of them).
  target_compile_definitions(${name} PRIVATE KX_TEST_BUILD_DIR="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_PREFIX "${name}:"
    PROPERTIES ENVIRONMENT "KX_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()

# kx_bench(NAME SOURCES file... [DEPS target...]): one Google Benchmark program.
function(kx_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
