find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(system_libraries REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image glesv2 freetype2 fontconfig bullet openal yaml-cpp nlohmann_json libcurl fmt)

add_library(third_party INTERFACE)
target_link_libraries(third_party INTERFACE PkgConfig::system_libraries Threads::Threads)
