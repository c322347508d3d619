# Google Benchmark programs (bench/*.cpp), one executable each.
find_package(benchmark REQUIRED)
file(GLOB EL_BENCH_SOURCES CONFIGURE_DEPENDS bench/*.cpp)
foreach(src ${EL_BENCH_SOURCES})
  get_filename_component(name ${src} NAME_WE)
  add_executable(${name} ${src})
  target_include_directories(${name} PRIVATE tests)
  target_link_libraries(${name} PRIVATE entropielabor_core benchmark::benchmark benchmark::benchmark_main)
endforeach()
