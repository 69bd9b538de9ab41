# Regenerates a copy of the content folder SOURCE in WORK and fails if any file differs from the
# committed one, or if the generators would have removed it.
file(REMOVE_RECURSE ${WORK})
file(COPY ${SOURCE}/ DESTINATION ${WORK})
set(CONTENT ${WORK})
include(${GENERATE})
execute_process(COMMAND diff -r -q ${SOURCE} ${WORK} RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "generated content is out of date: run `make content` and commit the result")
endif()
