# One libFuzzer program for each tools/fuzz/<Name>Fuzzer.cpp, on the rooms that read files and servers' answers.
add_compile_options(-Wno-error)

set(below "")
foreach(room engine platform foundation store liveops)
  zestora_library(${room} src/${room})
  target_link_libraries(${room} PUBLIC ${below})
  set(below ${room})
endforeach()

add_library(fuzz-support OBJECT tools/fuzz/FuzzGame.cpp tools/fuzz/JsonMutator.cpp tools/playtest/TempDir.cpp)
target_link_libraries(fuzz-support PUBLIC liveops)
target_compile_definitions(fuzz-support PRIVATE ZESTORA_ASSETS="${PROJECT_SOURCE_DIR}/assets")

foreach(name Save Remote Answer)
  string(TOLOWER fuzz-${name} program)
  add_executable(${program} tools/fuzz/${name}Fuzzer.cpp)
  target_link_libraries(${program} PRIVATE fuzz-support)
  target_link_options(${program} PRIVATE -fsanitize=fuzzer)
endforeach()

add_custom_target(seeds ALL COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/fuzz/seed.py ${PROJECT_BINARY_DIR}/corpus)
