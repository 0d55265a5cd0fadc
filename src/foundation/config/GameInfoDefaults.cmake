# The publisher's identifiers compiled into the configuration record. Each is
# a cache variable so a build for another listing can set its own, e.g.
#   cmake -DTOVI_GAMEINFO_AD_ID=<32 hex digits> ...
# Include this file from src/foundation/CMakeLists.txt after tovi_foundation is defined.
set(TOVI_GAMEINFO_APP_ID "com.qedo.tovi.ToviGames" CACHE STRING
    "Application id: reverse-domain text whose last part is the file name")
set(TOVI_GAMEINFO_NAME_ZH "托维故事乐园" CACHE STRING "Application name in Chinese")
set(TOVI_GAMEINFO_NAME_EN "ToviGames" CACHE STRING "Application name in English")
set(TOVI_GAMEINFO_MANAGED_ID_471 "1047" CACHE STRING "Managed id on Chinese-language devices")
set(TOVI_GAMEINFO_MANAGED_ID_QEDO "2083" CACHE STRING "Managed id on other devices")
set(TOVI_GAMEINFO_AD_ID "3f9a1c6e8b2d4f70a5c1e9d3b7f26a48" CACHE STRING
    "Default advert key (32 lower-case hexadecimal digits)")

if(NOT TOVI_GAMEINFO_AD_ID MATCHES "^[0-9a-f]+$")
  message(FATAL_ERROR "TOVI_GAMEINFO_AD_ID must be lower-case hexadecimal digits")
endif()

if(TARGET tovi_foundation)
  set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/GameInfo.cpp
               TARGET_DIRECTORY tovi_foundation
               APPEND PROPERTY COMPILE_DEFINITIONS
               "TOVI_GAMEINFO_APP_ID=\"${TOVI_GAMEINFO_APP_ID}\""
               "TOVI_GAMEINFO_NAME_ZH=\"${TOVI_GAMEINFO_NAME_ZH}\""
               "TOVI_GAMEINFO_NAME_EN=\"${TOVI_GAMEINFO_NAME_EN}\""
               "TOVI_GAMEINFO_MANAGED_ID_471=\"${TOVI_GAMEINFO_MANAGED_ID_471}\""
               "TOVI_GAMEINFO_MANAGED_ID_QEDO=\"${TOVI_GAMEINFO_MANAGED_ID_QEDO}\""
               "TOVI_GAMEINFO_AD_ID=\"${TOVI_GAMEINFO_AD_ID}\"")
endif()
