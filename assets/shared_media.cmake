# A build that embeds another build's media set (FROM, that build's folder): fails when that
# build has made no set yet, and touches this build's STAMP whenever that set is newer.
if(NOT EXISTS "${FROM}/media.stamp")
  message(FATAL_ERROR "There is no media set in ${FROM} yet: build that build's media target "
                      "first (for the normal build: cmake --build --preset default --target media)")
endif()
if(NOT EXISTS "${STAMP}" OR "${FROM}/media.stamp" IS_NEWER_THAN "${STAMP}")
  file(TOUCH "${STAMP}")
endif()
