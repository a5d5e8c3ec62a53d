# Builds handler_typo.cpp twice: naming a handler the gate windows have
# (imSwitch1Click), which must compile, so that nothing else about the
# file can fail it; then naming one they lack (imSwitch3Click), which must
# not, with a message that names it. Any compiler names the member it
# cannot find; the wording around the name is the compiler's own.
#
#   cmake -DSOURCE_DIR= -DBINARY_DIR= -DQUORVEL_SOURCE_DIR= -DQt6_DIR=
#         -DCXX= -DGENERATOR= -P check.cmake
function(build_with handler result output)
  set(dir ${BINARY_DIR}/${handler})
  file(REMOVE_RECURSE ${dir})
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${dir} -G ${GENERATOR}
            -DQUORVEL_SOURCE_DIR=${QUORVEL_SOURCE_DIR} -DQt6_DIR=${Qt6_DIR}
            -DCMAKE_CXX_COMPILER=${CXX} -DHANDLER=${handler}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "configuring with ${handler} failed:\n${out}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${dir}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  set(${result} ${rc} PARENT_SCOPE)
  set(${output} "${out}" PARENT_SCOPE)
endfunction()

build_with(imSwitch1Click rc out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "a layout naming an existing handler does not build:\n${out}")
endif()
build_with(imSwitch3Click rc out)
if(rc EQUAL 0)
  message(FATAL_ERROR "a layout naming a missing handler builds")
endif()
if(NOT out MATCHES "imSwitch3Click")
  message(FATAL_ERROR "the build failed without naming the missing handler:\n${out}")
endif()
message(STATUS "refused, naming imSwitch3Click")
