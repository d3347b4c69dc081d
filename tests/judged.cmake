# misjudged(<variable> <who> <due> <result> <output>), for a test of a check:
# sets <variable> to what is wrong with the check's run on one made-up case,
# which ended with <result> and printed <output>, where <due> is PASS or a
# pattern that its failure must show; to nothing where it judged as due.
# <who> names the check in the text ("the gate").
function(misjudged variable who due result output)
  set(why)
  if(due STREQUAL "PASS")
    if(NOT result EQUAL 0)
      set(why "${who} fails it:\n${output}")
    endif()
  elseif(result EQUAL 0 OR NOT output MATCHES "${due}")
    set(why "${who} passes it, or fails it without \"${due}\":\n${output}")
  endif()
  set(${variable} "${why}" PARENT_SCOPE)
endfunction()
