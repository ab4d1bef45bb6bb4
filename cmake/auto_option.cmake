# velk_resolve_auto_option(OPTION PACKAGE WHAT PACKAGE_NAME): turns an AUTO option into ON when
# find_package(PACKAGE) succeeds and OFF (with a line saying so) when it does not, for this
# configure run. ON and OFF stay as they are.
function(velk_resolve_auto_option option package what package_name)
  if(NOT ${option} STREQUAL "AUTO")
    return()
  endif()
  find_package(${package} QUIET)
  if(${package}_FOUND)
    set(${option} ON PARENT_SCOPE)
  else()
    message(STATUS "${package_name} is not installed: ${what} are left out "
                   "(scripts/setup test installs it; -D${option}=ON requires it)")
    set(${option} OFF PARENT_SCOPE)
  endif()
endfunction()
